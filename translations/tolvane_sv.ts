<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>In/ut-fel %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>Tyvärr har ett problem uppstått:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>Rapportera gärna felet till </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Tack.</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>en av dess ljudramar är skadad</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>den slutar mitt i en ljudram</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>dess kanaler kan inte mixas ned till det som LAME kodar</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>inte ljud som FFmpeg känner till</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>FFmpeg har ingen avkodare för dess ljud</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>den innehåller ingen ljudström</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>dess avkodare kan inte konfigureras</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>den innehåller inget ljud</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2 (%1 --help visar flaggorna)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 misslyckades: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>skriv de nya filerna till DIR, som skapas om den saknas (standard: målmappen i inställningarna)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>behåll under DIR de mappar som en angiven mapp innehåller (Artist/Album/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>lägg varje ny fil direkt i DIR, oavsett vad inställningarna säger</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>konvertera N filer samtidigt, högst en per processorkärna</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>konstant bithastighet på N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>variabel bithastighet med kvalitet N, från 0 (bäst) till 9 (minst)</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>skriv ReplayGain för varje MP3: spårets och albumets förstärkning och toppvärde</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>namnge de nya filerna efter deras taggar, som i &quot;%artist%/%album%/%track% - %title%&quot; (standard: fönstrets namnmönster; &quot;&quot; låter varje fil behålla sitt eget namn)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>ta bort varje källfil när dess målfil har kontrollerats och är hel</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask, yes eller no: ersätt målfiler som redan finns (standard ask; utan terminal betyder ask samma som no)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>skriv körloggen till FILE (utan den skrivs ingen loggfil)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>skriv bara ut misslyckanden</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>skriv ut den här hjälpen och avsluta</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>skriv ut versionen och avsluta</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>mappnamnet är tomt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>”%1” är inte ett antal filer från 1 och uppåt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>”%1” är inte en av LAME:s bithastigheter (8 till 320 kbit/s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>”%1” är inte en kvalitet från 0 till 9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>”%1” är varken ask, yes eller no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>filnamnet är tomt</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>okänd flagga ”--%1”</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 tar inget värde</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>okänd flagga ”-%1”</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>okänd flagga ”%1”</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>--%1 kräver ett värde (%2)</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>--bitrate och --vbr kan inte anges samtidigt</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>inga filer, mappar eller spellistor att konvertera</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>WAV-filer och andra ljudfiler</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>MP3-filer</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>Användning: %1 --batch [FLAGGOR] FIL|MAPP|SPELLISTA...
Konverterar %2 till %3-filer med LAME, utan fönster.
Mappar konverteras med allt som ligger under dem, M3U- och PLS-spellistor med filerna de listar.
Det som ingen flagga anger hämtas från programmets inställningar, som lämnas oförändrade.

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
Slutstatus: 0 alla filer konverterade, 1 en fil misslyckades, 2 felaktig användning, 130 avbruten.
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>med %1</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>1 fil konverterad</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n fil konverterad</numerusform>
            <numerusform>%n filer konverterade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>, %n misslyckades</numerusform>
            <numerusform>, %n misslyckades</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Startar...</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>Bearbetar fil %1 av %2: ”%3”</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>Bearbetar filerna %1 till %2 av %3: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>Aktuell fil: %1, procent: %2%</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>Aktuella filer: %1, procent: %2%</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>Filen ”%1” kunde inte hittas.</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>Källfilen och målfilen måste vara olika!</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>Målfilen för varje fil i listan finns redan och behålls: det finns inget att konvertera.</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>Inga filer kan skrivas i målmappen ”%1”: %2. Välj en annan mapp under Alternativ.</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>Stoppat: %1 av %n fil konverterad</numerusform>
            <numerusform>Stoppat: %1 av %n filer konverterade</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>Kodade %1 sampel på %2 (CPU: %3) (%4 x)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>den har ändrats sedan den lades till i listan; lägg till den igen</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>inte en cue-fil</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>texten följer inte reglerna för cue-filer</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>spår %1 anger ingen fil</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>spår %1 börjar innan spår %2 slutar</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>den anger inga ljudspår</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>&amp;Visa fönstret</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>Skicka till systembrickan</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>Minimera (skrivbordet har ingen systembricka)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Visa fönstret</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <extracomment>%1 is the output file&apos;s path</extracomment>
        <translation>Filen ”%1” finns redan.<byte value="xd"/>
<byte value="xd"/>
Vill du verkligen skriva över den?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Skriva över filen?</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Minst ett fel uppstod. Vill du visa loggen?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>Vill du avbryta avkodningen och avsluta?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Stoppa nu</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Efter filen</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: ingen skärm att öppna ett fönster på (varken DISPLAY eller WAYLAND_DISPLAY är satt); för att konvertera utan fönster: %1 --batch FIL... (%1 --help visar flaggorna)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>filen finns inte längre kvar</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>filen kan inte läsas</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>inte en WAV-fil</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>inte en WAV-fil (%1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>%1 som LAME:s läsare inte kan öppna: den är skadad eller avkortad</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>inte ljud som LAME kan läsa</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>inte ljud som LAME kan läsa (%1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>inte MPEG-ljud</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>inte MPEG-ljud (%1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>%1 kanaler: LAME kodar en eller två</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>%1-bitars sampel: LAME läser 8 till 32 bitar</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>%1-bitars flyttalssampel: LAME läser 32 eller 64 bitar</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>WAV-huvudet är skadat: formatblocket saknas, är avkortat eller ligger efter samplen</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>inte MPEG-ljud: dess ramar täcker bara %1% av filen</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>MPEG-ljud vars samplingsfrekvens ändras från %1 till %2 Hz, vilket LAME inte kan avkoda helt</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>samplingsfrekvensen 0 i WAV-huvudet</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>blockstorleken 0 i WAV-huvudet</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>WAV-filen innehåller inget datablock</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>ljudet i WAV-filen är kodat som %1, vilket LAME:s läsare inte kan avkoda (den skulle läsa det som brus); konvertera filen med ffmpeg först</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>källan innehåller inget ljud</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>dess flyttalssampel innehåller oändliga eller odefinierade värden, som LAME skulle göra till tystnad eller brus; den konverterades inte</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>LAME avslutades med status %1</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>LAME avslutades med status %1: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>LAME avslutades av signal %1</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>LAME avslutades innan något hade konverterats</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>LAME avslutades innan något hade konverterats: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>LAME fann att MP3-strömmen är skadad (problem i bitströmmen)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>LAME skrev ingen målfil</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>målfilen är ingen WAV-fil</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>målfilen innehåller inget ljud</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>LAME rapporterade inget antal ramar, så målfilen kan inte kontrolleras</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>målfilen innehåller %1 s av källans %2 s</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>målfilen innehåller %1 s, mer än källans %2 s</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>LAME avkodade %1 av källans %2 ramar</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>målfilen innehåller %1 av de %2 sampel som LAME avkodade</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>målfilen innehåller %1 sampel, fler än de %2 som LAME avkodade</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>källan innehåller %1 s av de %2 s som dess huvud anger; målfilen innehåller allt och behölls</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>källans ström bryts av efter %1 s, så filen är avkortad; målfilen innehåller allt och behölls</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>Ogg-filen innehåller %1 strömmar efter varandra, och LAME läser bara den första; konvertera den till FLAC först, till exempel med &quot;ffmpeg -i in.ogg out.flac&quot;</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>källan bryts av efter %1 s (%2); målfilen innehåller allt före det och behölls</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>källan avkodas till mer än de %1 s som dess huvud anger; målfilen behölls inte</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>%1 som inte kan avkodas: den är skadad eller avkortad (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>en annan fil i den här körningen skrivs till ”%1”</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>ingen fil kan skapas i ”%1”: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>LAME kunde inte skriva målfilen i ”%1”</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>LAME kunde inte skriva målfilen i ”%1”: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>den konverterade filen kunde inte flyttas på plats: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>när taggarna skrevs skadades målfilen, som därför inte behölls: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>LAME kunde inte startas: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>cue-filen kan inte läsas: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>ljudfilen ”%1” som cue-filen anger finns inte</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>cue-filen placerar spår %1 efter slutet av ”%2”</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>samplen i ”%1” kunde inte läsas till spårets slut: %2</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>%1 gigabytes</source>
        <translation>%1 gigabyte</translation>
    </message>
    <message>
        <source>%1 megabytes</source>
        <translation>%1 megabyte</translation>
    </message>
    <message>
        <source>%1 kilobytes</source>
        <translation>%1 kilobyte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>not found</source>
        <translation>hittades inte</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>finns redan i listan</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>inte en fil som det här programmet konverterar</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>inte tillagd, %1: %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>1 hittades inte</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n hittades inte</numerusform>
            <numerusform>%n hittades inte</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>1 finns redan i listan</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n finns redan i listan</numerusform>
            <numerusform>%n finns redan i listan</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>1 fil av annan typ</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n fil av annan typ</numerusform>
            <numerusform>%n filer av annan typ</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>1 %1-fil</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%n %1-fil</numerusform>
            <numerusform>%n %1-filer</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>1 fil lades inte till: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>%n fil lades inte till: </numerusform>
            <numerusform>%n filer lades inte till: </numerusform>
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
        <translation>1 %1-fil tillagd: att koda om den till %2 försämrar kvaliteten</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>%n %1-fil tillagd: att koda om den till %2 försämrar kvaliteten</numerusform>
            <numerusform>%n %1-filer tillagda: att koda om dem till %2 försämrar kvaliteten</numerusform>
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
        <translation>en tom fil</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>en Ogg-fil</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>en RIFF-fil</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>en rå AAC-ström</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>en HTML-sida</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>en textfil</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>en ID3-tagg utan ljud</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>en WAV-fil</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>en FLAC-fil</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>en AIFF-fil</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>en CAF-fil</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>en Wave64-fil</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>en FLAC-ström utan sitt huvud</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>en MP4/M4A-fil</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>en WMA/ASF-fil</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>en WavPack-fil</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>en Monkey&apos;s Audio-fil</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>en TTA-fil</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>en DSF-fil</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>en DSDIFF-fil</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>en AC-3-ström</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>en MP3-fil</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>misslyckades: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>skapade mappen ”%1”</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>skapade målmappen ”%1”</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>nedmixad från %1 till stereo</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>källfilen kunde inte tas bort: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>målfilen ”%1” finns och behölls; ”%2” hoppades över</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>ersätter målfiler som redan finns</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>albumförstärkningen för ”%1” skrevs inte, eftersom inte alla filer på albumet konverterades i den här körningen: en förstärkning beräknad på en del av ett album blir fel för hela albumet. Albumets nya filer behåller sin spårförstärkning; för att ge alla filer albumets förstärkning, lägg till alla filer på albumet i listan och konvertera dem igen %2</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>albumförstärkningen kunde inte skrivas i ”%1”, som behåller sin spårförstärkning</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>taggarna kunde inte föras över; ljudet är helt</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>Ljudfiler</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>WAV-filer</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>Cue-filer</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Spellistor</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>MPEG-ljudfiler</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3-filer</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alla filer</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan inte skapa filen %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan inte skriva till %1</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>1 fil</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fil</numerusform>
            <numerusform>%n filer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>Filer att koda</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>WAV-fil</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Koda</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>Börjar koda filerna i listan till MP3</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>A&amp;vsluta när kodningen är klar</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>Inga filer att koda...</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>En fil att koda...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n fil att koda...</numerusform>
            <numerusform>%n filer att koda...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 kodas just nu!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>&amp;Öppna målmappen när kodningen är klar</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>Spela ett &amp;ljud när kodningen är klar</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>Det finns inga filer att koda!</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>Vill du stoppa kodningen nu eller när filen som bearbetas just nu är klar?</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>Kodningen är klar</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Ett fel uppstod vid kodningen av ”%1”!</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Kodade en fil på %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>Kodade %n fil på %2</numerusform>
            <numerusform>Kodade %n filer på %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>En fil kunde inte kodas, troligen på grund av fel format eller för att ett annat program använder den.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n fil kunde inte kodas, troligen på grund av fel format eller för att ett annat program använder den.</numerusform>
            <numerusform>%n filer kunde inte kodas, troligen på grund av fel format eller för att ett annat program använder dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>Kodning slutförd</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Tolvane-logg</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>Filer att avkoda</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>MP3-fil</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>Av&amp;koda</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Börjar avkoda filerna i listan till WAV</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>A&amp;vsluta när avkodningen är klar</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>Inga filer att avkoda...</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>En fil att avkoda...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n fil att avkoda...</numerusform>
            <numerusform>%n filer att avkoda...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 avkodas just nu!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>&amp;Öppna målmappen när avkodningen är klar</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>Spela ett &amp;ljud när avkodningen är klar</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>Det finns inga filer att avkoda!</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>Vill du stoppa avkodningen nu eller när filen som bearbetas just nu är klar?</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>Avkodningen är klar</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Ett fel uppstod vid avkodningen av ”%1”!</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Avkodade en fil på %1</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>Avkodade %n fil på %2</numerusform>
            <numerusform>Avkodade %n filer på %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>En fil kunde inte avkodas, troligen på grund av fel format eller för att ett annat program använder den.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n fil kunde inte avkodas, troligen på grund av fel format eller för att ett annat program använder den.</numerusform>
            <numerusform>%n filer kunde inte avkodas, troligen på grund av fel format eller för att ett annat program använder dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>Avkodning slutförd</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>Mirrosk-logg</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Försök igen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorera</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alla</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja till a&amp;lla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>Fel när processen skulle skapas: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Fel vid läsning från STDERR-röret: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>Fel vid läsning från STDOUT-röret: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>Fel när röret skulle skapas: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>Filer som inte lades till</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>Körlogg</translation>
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
        <translation>Felrapport</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Lägg till en mapp</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Lägg till filer i listan</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>Ta bort markerade filer från listan</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Rensa</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>Ta bort alla poster från listan</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Alt&amp;ernativ</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>Visar dialogrutan Alternativ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>Öppnar hjälpmenyn</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>Väntar på start:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Återstående tid:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Körningens förlopp</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Lägg till &amp;mapp...</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>Alltid &amp;överst</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Innehåll...</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Vanliga frågor (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Teknisk support</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> på webben</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — cirka 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>Bästa kvalitet, största filerna</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — cirka 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>Mycket hög kvalitet, för lyssning hemma och i lugn miljö</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — cirka 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>Transparent för det mesta av all musik; rekommenderas av LAME</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — cirka 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — cirka 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>Nästan transparent, för lyssning på språng</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — cirka 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>För lyssning på språng</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — cirka 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>Godtagbar kvalitet, för lyssning på språng</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — mindre</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>Lägre kvalitet; LAME avråder från den för musik</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — ännu mindre</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — minst</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>Minsta filerna, lägsta kvalitet</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>Välj målmapp</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Samma som källfilens mapp</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>&amp;Välj mapp</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Målmapp</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Bläddra efter mapp</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>&amp;Behåll källmapparna</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>En släppt eller tillagd mapp kopieras till målmappen med sina undermappar; filer som läggs till var för sig hamnar direkt i den</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bithastighet</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>&amp;Konstant bithastighet</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>Bithastighet i kbit/s</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>dålig kvalitet</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>liten fil</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>bra kvalitet</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>stor fil</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>V&amp;ariabel bithastighet (kvalitet)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>Kvalit&amp;et:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Kanalläge:</translation>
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
        <translation>Tvingad joint stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>&amp;Ta bort källfilen efter bearbetning</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>&amp;Filer samtidigt:</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>När en &amp;målfil redan finns:</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>Hoppa över behåller den befintliga filen och utelämnar dess källa ur körningen; Ersätt skriver över den utan att fråga</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Namn:</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>Namnger de nya filerna efter deras taggar: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; ett / skapar en mapp. Tomt: varje fil behåller sitt eget namn</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Namnmönster</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>Skriv &amp;ReplayGain-taggar</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>Varje MP3 får förstärkning och toppvärde för sitt spår och för sitt album: filerna i en mapp som har samma albumtagg, eller spåren i en cue-fil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>Varje fil behåller sitt eget namn.</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>Första filen: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>Namnen skapas när filerna läggs till i listan.</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>Aktuell bithastighet: %1 kbit/s</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Välj mappen där de avkodade WAV-filerna ska sparas:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hjälpsida</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>länk %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX är inte installerad!<byte value="xd"/> HTMLHELP kan inte visas!</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>Funktionen HTMLHELP kunde inte läsas in!</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n fil</numerusform>
            <numerusform>  %1/%n filer</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  %1 kvar</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 finns redan. Ersätta den? [y]es, [n]o, [a]ll, n[o]ne (ja, nej, alla, ingen): </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2: målfilen finns redan</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>målmappen ”%1” kan inte användas: %2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>med %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Version 2.0</translation>
    </message>
</context>
<context>
    <name>TrackFeed</name>
    <message>
        <source>it cannot be read from there</source>
        <translation>den kan inte läsas därifrån</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>filen slutar %1 ramar för tidigt</translation>
    </message>
</context>
</TS>
