<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Accessibility</name>
    <message>
        <source>%1 kbit/s</source>
        <extracomment>What a screen reader says of the bitrate slider; %1 is the bitrate</extracomment>
        <translation>%1 kbit/s</translation>
    </message>
</context>
<context>
    <name>AppError</name>
    <message>
        <source>I/O error %1</source>
        <translation>Chyba vstupu/výstupu %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>Omlouváme se, došlo k problému:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>Prosíme, nahlaste tuto chybu na adresu </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Děkujeme.</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>jeden z rámců zvuku je poškozený</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>soubor končí uprostřed rámce zvuku</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>jeho kanály nelze smíchat do podoby, kterou LAME kóduje</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>není to zvuk ve formátu, který FFmpeg zná</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>FFmpeg nemá dekodér pro jeho zvuk</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>neobsahuje žádný zvukový proud</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>jeho dekodér nelze nastavit</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>neobsahuje žádný zvuk</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2 (%1 --help vypíše seznam voleb)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 selhal: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>zapíše nové soubory do DIR, chybějící složku vytvoří (výchozí: výstupní složka z nastavení)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>pod DIR zachová složky, které obsahuje zadaná složka (Interpret/Album/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>uloží každý nový soubor přímo do DIR bez ohledu na nastavení</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>převádí N souborů najednou, nejvýše jeden na jádro</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>konstantní datový tok N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>proměnný datový tok s kvalitou N, od 0 (nejlepší) do 9 (nejmenší soubor)</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>zapíše do každého MP3 údaje ReplayGain: zesílení a špičku stopy i alba</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>pojmenuje nové soubory podle štítků, např. &quot;%artist%/%album%/%track% - %title%&quot; (výchozí: vzor názvů z okna; &quot;&quot; ponechá každému souboru jeho vlastní název)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>smaže každý zdrojový soubor, jakmile je jeho výstup ověřen jako úplný</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask, yes nebo no: zda nahradit existující výstupy (výchozí ask; bez terminálu znamená ask no)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>zapíše protokol do FILE (bez této volby dávka soubor protokolu nezapisuje)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>vypisuje jen selhání</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>vypíše tuto nápovědu a skončí</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>vypíše verzi a skončí</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>složka je prázdná</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>„%1“ není počet souborů od 1 výše</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>„%1“ není žádný z datových toků LAME (8 až 320 kbit/s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>„%1“ není kvalita od 0 do 9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>„%1“ není ask, yes ani no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>název souboru je prázdný</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>neznámá volba „--%1“</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 nepřijímá hodnotu</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>neznámá volba „-%1“</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>neznámá volba „%1“</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>--%1 vyžaduje hodnotu (%2)</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>--bitrate a --vbr nelze zadat současně</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>žádné soubory, složky ani seznamy skladeb k převodu</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>soubory WAV a jiné zvukové soubory</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>soubory MP3</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>Použití: %1 --batch [VOLBY] SOUBOR|SLOŽKA|SEZNAM...
Převede %2 na soubory %3 pomocí LAME, bez okna.
Složky se převádějí se vším, co obsahují; seznamy skladeb M3U a PLS podle svých položek.
Co neurčuje žádná volba, se řídí nastavením programu, které zůstane beze změny.

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
Návratový kód: 0 všechny soubory převedeny, 1 převod souboru selhal, 2 chyba použití, 130 přerušeno.
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>Zeptat se</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>s nastavením „%1“</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>1 soubor převeden</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n soubor převeden</numerusform>
            <numerusform>%n soubory převedeny</numerusform>
            <numerusform>%n souborů převedeno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>, %n selhal</numerusform>
            <numerusform>, %n selhaly</numerusform>
            <numerusform>, %n selhalo</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Spouštění...</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>Zpracovává se soubor %1 z %2: „%3“</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>Zpracovávají se soubory %1 až %2 z %3: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>Aktuální soubor: %1, průběh: %2 %</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>Aktuální soubory: %1, průběh: %2 %</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>Soubor „%1“ nebyl nalezen.</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>Zdrojový a výstupní soubor se musí lišit!</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>Výstup každého souboru v seznamu již existuje a bude zachován: není co převádět.</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>Do výstupní složky „%1“ nelze zapsat žádný soubor: %2. Zvolte v Možnostech jinou složku.</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>Zastaveno: převedeno %1 z %n souboru</numerusform>
            <numerusform>Zastaveno: převedeno %1 z %n souborů</numerusform>
            <numerusform>Zastaveno: převedeno %1 z %n souborů</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>Zakódováno vzorků: %1 za %2 (CPU: %3) (%4 x)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>od přidání do seznamu se změnil; přidejte jej znovu</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>není to soubor CUE</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>jeho text neodpovídá pravidlům formátu CUE</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>stopa %1 neuvádí žádný soubor</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>stopa %1 začíná dříve, než skončí stopa %2</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>neuvádí žádné zvukové stopy</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>&amp;Zobrazit okno</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>Minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>Minimalizovat (toto prostředí nemá oznamovací oblast)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Zobrazit okno</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <extracomment>%1 is the output file&apos;s path</extracomment>
        <translation>Soubor „%1“ již existuje.</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Nahradit soubor?</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Došlo alespoň k jedné chybě. Chcete zobrazit protokol?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>varování</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>Chcete přerušit dekódování a ukončit program?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Zastavit hned</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Po dokončení</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: není k dispozici displej, na kterém by šlo otevřít okno (není nastaveno DISPLAY ani WAYLAND_DISPLAY); převod bez okna: %1 --batch SOUBOR... (%1 --help vypíše seznam voleb)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>soubor už neexistuje</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>soubor nelze přečíst</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>není to soubor WAV</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>není to soubor WAV (%1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>%1, který čtečka LAME nedokáže otevřít: je poškozený nebo zkrácený</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>není to zvukový formát, který LAME čte</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>není to zvukový formát, který LAME čte (%1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>není to zvuk MPEG</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>není to zvuk MPEG (%1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>počet kanálů: %1; LAME kóduje jeden nebo dva</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>%1bitové vzorky: LAME čte 8 až 32 bitů</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>%1bitové vzorky s plovoucí řádovou čárkou: LAME čte 32 nebo 64 bitů</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>hlavička WAV je poškozená: blok formátu chybí, je zkrácený nebo leží za vzorky</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>není to zvuk MPEG: jeho rámce pokrývají jen %1 % souboru</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>zvuk MPEG, jehož vzorkovací frekvence se mění z %1 na %2 Hz, což LAME nedokáže dekódovat celé</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>vzorkovací frekvence 0 v hlavičce WAV</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>velikost bloku 0 v hlavičce WAV</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>soubor WAV neobsahuje datový blok</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>zvuk souboru WAV je kódován jako %1, což čtečka LAME nedokáže dekódovat (přečetla by jej jako šum); nejprve jej převeďte pomocí ffmpeg</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>zdroj neobsahuje žádný zvuk</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>jeho vzorky s plovoucí řádovou čárkou obsahují nekonečné nebo nedefinované hodnoty, které by LAME změnil v ticho nebo šum; soubor nebyl převeden</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>LAME skončil s návratovým kódem %1</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>LAME skončil s návratovým kódem %1: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>LAME byl ukončen signálem %1</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>LAME skončil dříve, než cokoli převedl</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>LAME skončil dříve, než cokoli převedl: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>LAME zjistil poškození proudu MP3 (problém s bitovým proudem)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>LAME nezapsal žádný výstup</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>výstup není soubor WAV</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>výstup neobsahuje žádný zvuk</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>LAME neoznámil počet rámců, takže výstup nelze zkontrolovat</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>výstup obsahuje %1 s z %2 s zdroje</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>výstup obsahuje %1 s, více než %2 s zdroje</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>LAME dekódoval %1 z %2 rámců zdroje</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>výstup obsahuje %1 z %2 vzorků dekódovaných LAME</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>výstup obsahuje více vzorků (%1), než LAME dekódoval (%2)</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>zdroj obsahuje %1 s z %2 s, které ohlašuje jeho hlavička; výstup obsahuje vše a byl zachován</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>proud zdroje se po %1 s přerušuje, takže soubor byl zkrácený; výstup obsahuje vše a byl zachován</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>soubor Ogg obsahuje několik proudů za sebou (%1) a LAME čte jen první; nejprve jej převeďte do FLAC, např. „ffmpeg -i in.ogg out.flac“</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>zdroj se po %1 s přerušuje (%2); výstup obsahuje vše, co tomu předchází, a byl zachován</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>zdroj se dekóduje na delší dobu než %1 s uvedených v hlavičce; výstup nebyl zachován</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>%1, který nelze dekódovat: je poškozený nebo zkrácený (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>jiný soubor této dávky se zapisuje do „%1“</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>v „%1“ nelze vytvořit žádný soubor: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>LAME nemohl zapsat výstup do „%1“</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>LAME nemohl zapsat výstup do „%1“: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>převedený soubor nelze přesunout na cílové místo: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>zápis štítků poškodil výstup, který nebyl zachován: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>LAME nelze spustit: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>soubor CUE nelze přečíst: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>zvukový soubor „%1“ uvedený v souboru CUE neexistuje</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>soubor CUE umísťuje stopu %1 za konec souboru „%2“</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>vzorky souboru „%1“ nelze přečíst až do konce stopy: %2</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>%1 gigabytes</source>
        <translation>%1 gigabajtu</translation>
    </message>
    <message>
        <source>%1 megabytes</source>
        <translation>%1 megabajtu</translation>
    </message>
    <message>
        <source>%1 kilobytes</source>
        <translation>%1 kilobajtu</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtů</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>not found</source>
        <translation>nenalezen</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>již je v seznamu</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>tento program takový soubor nepřevádí</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>nepřidáno, %1: %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>1 nenalezen</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n nenalezen</numerusform>
            <numerusform>%n nenalezeny</numerusform>
            <numerusform>%n nenalezeno</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>1 již v seznamu</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n již v seznamu</numerusform>
            <numerusform>%n již v seznamu</numerusform>
            <numerusform>%n již v seznamu</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>1 soubor jiného typu</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n soubor jiného typu</numerusform>
            <numerusform>%n soubory jiného typu</numerusform>
            <numerusform>%n souborů jiného typu</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>1 soubor %1</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%n soubor %1</numerusform>
            <numerusform>%n soubory %1</numerusform>
            <numerusform>%n souborů %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>1 soubor nepřidán: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>%n soubor nepřidán: </numerusform>
            <numerusform>%n soubory nepřidány: </numerusform>
            <numerusform>%n souborů nepřidáno: </numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Joins the counts of files not added, as in &quot;2 not found, 1 FLAC file&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>1 %1 file added: coding it again as %2 loses quality</source>
        <extracomment>%1 is the source&apos;s type in capitals (&quot;OGG&quot;), %2 the output&apos;s (&quot;MP3&quot;)</extracomment>
        <translation>Přidán 1 soubor %1: opětovné kódování do %2 snižuje kvalitu</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>Přidán %n soubor %1: opětovné kódování do %2 snižuje kvalitu</numerusform>
            <numerusform>Přidány %n soubory %1: opětovné kódování do %2 snižuje kvalitu</numerusform>
            <numerusform>Přidáno %n souborů %1: opětovné kódování do %2 snižuje kvalitu</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>an empty file</source>
        <translation>prázdný soubor</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>soubor Ogg</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>soubor RIFF</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>surový proud AAC</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>stránka HTML</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>textový soubor</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>štítek ID3 bez zvuku</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>soubor WAV</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>soubor FLAC</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>soubor AIFF</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>soubor CAF</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>soubor Wave64</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>proud FLAC bez hlavičky</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>soubor MP4/M4A</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>soubor WMA/ASF</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>soubor WavPack</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>soubor Monkey&apos;s Audio</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>soubor TTA</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>soubor DSF</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>soubor DSDIFF</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>proud AC-3</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>soubor MP3</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>selhání: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>vytvořena složka „%1“</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>vytvořena výstupní složka „%1“</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>smícháno z %1 do sterea</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>zdroj nelze smazat: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>výstup „%1“ existuje a byl zachován; „%2“ byl přeskočen</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>existující výstupy se nahrazují</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>zesílení alba „%1“ nebylo zapsáno, protože v této dávce nebyly převedeny všechny soubory alba: zesílení z části alba je pro celé album chybné. Jeho nové soubory si ponechají zesílení stopy; aby každý soubor dostal zesílení alba, přidejte do seznamu všechny soubory alba a převeďte je znovu %2</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>zesílení alba nelze zapsat do souboru „%1“, který si ponechá zesílení stopy</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>štítky nelze přenést; zvuk je úplný</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>Zvukové soubory</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Soubory Wave</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>Soubory CUE</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Seznamy skladeb</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>Zvukové soubory MPEG</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Soubory MP3</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Všechny soubory</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nelze vytvořit soubor %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nelze zapisovat do %1</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>1 soubor</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n soubor</numerusform>
            <numerusform>%n soubory</numerusform>
            <numerusform>%n souborů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>Soubory ke kódování</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Soubor Wave</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Kódovat</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>Spustí kódování souborů ze seznamu do MP3</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>&amp;Ukončit po dokončení kódování</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>Žádné soubory ke kódování...</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>Jeden soubor ke kódování...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n soubor ke kódování...</numerusform>
            <numerusform>%n soubory ke kódování...</numerusform>
            <numerusform>%n souborů ke kódování...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>Soubor %1 se právě kóduje!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>&amp;Otevřít výstupní složku po dokončení kódování</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>Přehrát zv&amp;uk po dokončení kódování</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>Nejsou žádné soubory ke kódování!</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>Chcete zastavit kódování hned, nebo až po dokončení právě zpracovávaného souboru?</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>Kódování dokončeno</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Při kódování „%1“ došlo k chybě!</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Jeden soubor zakódován za %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n soubor zakódován za %2</numerusform>
            <numerusform>%n soubory zakódovány za %2</numerusform>
            <numerusform>%n souborů zakódováno za %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>Jeden soubor nelze zakódovat, pravděpodobně má chybný formát nebo jej používá jiná aplikace.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n soubor nelze zakódovat, pravděpodobně má chybný formát nebo jej používá jiná aplikace.</numerusform>
            <numerusform>%n soubory nelze zakódovat, pravděpodobně mají chybný formát nebo je používá jiná aplikace.</numerusform>
            <numerusform>%n souborů nelze zakódovat, pravděpodobně mají chybný formát nebo je používá jiná aplikace.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>Kódování dokončeno</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Protokol Tolvane</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>Soubory k dekódování</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Soubor MP3</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>&amp;Dekódovat</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Spustí dekódování souborů ze seznamu do WAV</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>&amp;Ukončit po dokončení dekódování</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>Žádné soubory k dekódování...</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>Jeden soubor k dekódování...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n soubor k dekódování...</numerusform>
            <numerusform>%n soubory k dekódování...</numerusform>
            <numerusform>%n souborů k dekódování...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>Soubor %1 se právě dekóduje!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>&amp;Otevřít výstupní složku po dokončení dekódování</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>Přehrát zv&amp;uk po dokončení dekódování</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>Nejsou žádné soubory k dekódování!</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>Chcete zastavit dekódování hned, nebo až po dokončení právě zpracovávaného souboru?</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>Dekódování dokončeno</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Při dekódování „%1“ došlo k chybě!</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Jeden soubor dekódován za %1</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n soubor dekódován za %2</numerusform>
            <numerusform>%n soubory dekódovány za %2</numerusform>
            <numerusform>%n souborů dekódováno za %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>Jeden soubor nelze dekódovat, pravděpodobně má chybný formát nebo jej používá jiná aplikace.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n soubor nelze dekódovat, pravděpodobně má chybný formát nebo jej používá jiná aplikace.</numerusform>
            <numerusform>%n soubory nelze dekódovat, pravděpodobně mají chybný formát nebo je používá jiná aplikace.</numerusform>
            <numerusform>%n souborů nelze dekódovat, pravděpodobně mají chybný formát nebo je používá jiná aplikace.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>Dekódování dokončeno</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>Protokol Mirrosk</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Přerušit</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Opakovat</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorovat</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Vše</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ne, žád&amp;né</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ano, v&amp;še</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>Chyba při vytváření procesu: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Chyba při čtení roury STDERR: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>Chyba při čtení roury STDOUT: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>Chyba při vytváření roury: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>Soubory nebyly přidány</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Error Report</source>
        <translation>Hlášení o chybě</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Přidat složku</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Přidat</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Přidá soubory do seznamu</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Odebrat</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>Odebere vybrané soubory ze seznamu</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vymazat</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>Odebere všechny položky ze seznamu</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>Otevře dialog možností</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>Otevře nabídku nápovědy</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>Čeká se na spuštění:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Zbývající čas:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Průběh dávky</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Přidat &amp;složku...</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>Vždy &amp;navrchu</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Obsah...</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Časté dotazy (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Technická podpora</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> na webu</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O aplikaci...</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — asi 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>Nejlepší kvalita, největší soubory</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — asi 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>Velmi vysoká kvalita, pro poslech doma a v klidu</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — asi 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>Pro většinu hudby nerozeznatelné od originálu; doporučení LAME</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — asi 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — asi 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>Téměř nerozeznatelné od originálu, pro poslech na cestách</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — asi 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>Pro poslech na cestách</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — asi 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>Přijatelná kvalita, pro poslech na cestách</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — menší soubory</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>Nižší kvalita; LAME ji pro hudbu nedoporučuje</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — ještě menší</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — nejmenší</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>Nejmenší soubory, nejnižší kvalita</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>Výběr výstupní složky</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Stejná jako u zdroje</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>&amp;Vybrat složku</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Výstupní složka</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Procházet složky</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>Za&amp;chovat zdrojové složky</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>Přetažená nebo přidaná složka se zkopíruje do výstupní složky i s podsložkami; samostatně přidané soubory jdou přímo do ní</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Datový tok</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>Konstantní &amp;datový tok</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>Datový tok v kbit/s</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>nízká kvalita</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>malý soubor</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>dobrá kvalita</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>velký soubor</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>&amp;Proměnný datový tok (kvalita)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Kvalita:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Režim kanálů:</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>Joint stereo</translation>
    </message>
    <message>
        <source>Forced Joint Stereo</source>
        <translation>Vynucené joint stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>S&amp;mazat zdrojový soubor po zpracování</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>Souborů na&amp;jednou:</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>Když výstup &amp;existuje:</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>„Přeskočit“ ponechá existující soubor a jeho zdroj vynechá z převodu; „Nahradit“ jej bez ptaní přepíše</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>Ná&amp;zvy:</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>Pojmenuje nové soubory podle štítků: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; znak / vytvoří složku. Prázdné: každý soubor si ponechá svůj název</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Vzor názvů</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>Zapisovat štítky &amp;ReplayGain</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>Každý MP3 dostane zesílení hlasitosti a špičku své stopy i svého alba: album tvoří soubory jedné složky se stejným štítkem alba nebo stopy souboru CUE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>Každý soubor si ponechá svůj název.</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>První soubor: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>Názvy se vytvoří při přidání souborů do seznamu.</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>Aktuální datový tok: %1 kbit/s</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Zvolte složku, kam se mají uložit dekódované soubory WAV:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Stránka nápovědy</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>odkaz %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX není nainstalován!</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>Funkci HTMLHELP nelze načíst!</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n souboru</numerusform>
            <numerusform>  %1/%n souborů</numerusform>
            <numerusform>  %1/%n souborů</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  zbývá %1</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 existuje. Nahradit? [y]es, [n]o, [a]ll, n[o]ne (ano, ne, vše, žádný): </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2: výstup existuje</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>výstupní složku „%1“ nelze použít: %2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>s volbou %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>O aplikaci...</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Verze 2.0</translation>
    </message>
</context>
<context>
    <name>TrackFeed</name>
    <message>
        <source>it cannot be read from there</source>
        <translation>odtud jej nelze přečíst</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>soubor končí předčasně (chybí rámců: %1)</translation>
    </message>
</context>
</TS>
