<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>In-/uitvoerfout %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>Het spijt ons, er is een probleem opgetreden:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>Meld deze fout alstublieft aan </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Hartelijk dank.</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>een frame van de audio is beschadigd</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>het eindigt midden in een audioframe</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>de kanalen kunnen niet worden gemengd tot wat LAME codeert</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>geen audio die FFmpeg kent</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>FFmpeg heeft geen decoder voor deze audio</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>het bevat geen audiostream</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>de decoder kan niet worden ingesteld</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>het bevat geen audio</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2 (%1 --help toont de opties)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 mislukt: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>schrijf de nieuwe bestanden in DIR, dat zo nodig wordt aangemaakt (standaard: de uitvoermap uit de instellingen)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>behoud onder DIR de mappen die een opgegeven map bevat (Artiest/Album/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>zet elk nieuw bestand direct in DIR, ongeacht de instellingen</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>converteer N bestanden tegelijk, hoogstens één per processorkern</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>constante bitsnelheid van N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>variabele bitsnelheid met kwaliteit N, van 0 (beste) tot 9 (kleinste)</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>schrijf de ReplayGain van elke MP3: versterking en piek van het nummer en van het album</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>geef de nieuwe bestanden een naam op basis van hun tags, zoals &quot;%artist%/%album%/%track% - %title%&quot; (standaard: het naampatroon uit het venster; &quot;&quot; behoudt de eigen naam van elk bestand)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>verwijder elk bronbestand zodra gecontroleerd is dat de uitvoer volledig is</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask, yes of no: bestaande uitvoer vervangen (standaard ask; zonder terminal betekent ask hetzelfde als no)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>schrijf het logboek naar FILE (zonder deze optie schrijft een batch geen logbestand)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>toon alleen mislukte bestanden</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>toon deze hulp en sluit af</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>toon de versie en sluit af</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>de mapnaam is leeg</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>&quot;%1&quot; is geen aantal bestanden van 1 of meer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>&quot;%1&quot; is geen bitsnelheid van LAME (8 tot 320 kbit/s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>&quot;%1&quot; is geen kwaliteit van 0 tot 9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>&quot;%1&quot; is niet ask, yes of no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>de bestandsnaam is leeg</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>onbekende optie &quot;--%1&quot;</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 neemt geen waarde</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>onbekende optie &quot;-%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>onbekende optie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>--%1 vereist een waarde (%2)</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>--bitrate en --vbr kunnen niet samen worden opgegeven</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>geen bestanden, mappen of afspeellijsten om te converteren</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>WAV- en andere geluidsbestanden</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>MP3-bestanden</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>Gebruik: %1 --batch [OPTIES] BESTAND|MAP|AFSPEELLIJST...
Converteert %2 met LAME naar %3-bestanden, zonder venster.
Mappen worden geconverteerd met alles wat eronder staat; M3U- en PLS-afspeellijsten met hun items.
Wat geen optie bepaalt, komt uit de instellingen van het programma; die blijven ongewijzigd.

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
Afsluitstatus: 0 alle bestanden geconverteerd, 1 een bestand is mislukt, 2 een gebruiksfout, 130 onderbroken.
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>Vragen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>met %1</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>1 bestand geconverteerd</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n bestand geconverteerd</numerusform>
            <numerusform>%n bestanden geconverteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>, %n mislukt</numerusform>
            <numerusform>, %n mislukt</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Bezig met starten...</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>Bezig met bestand %1 van %2: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>Bezig met bestanden %1 tot %2 van %3: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>Huidig bestand: %1, voltooid: %2%</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>Huidige bestanden: %1, voltooid: %2%</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>Het bestand &quot;%1&quot; is niet gevonden.</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>Invoerbestand en uitvoerbestand moeten verschillen!</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>De uitvoer van elk bestand in de lijst bestaat al en blijft behouden: er is niets te converteren.</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>In de uitvoermap &quot;%1&quot; kan geen bestand worden geschreven: %2. Kies een andere map in de Opties.</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>Gestopt: %1 van %n bestand geconverteerd</numerusform>
            <numerusform>Gestopt: %1 van %n bestanden geconverteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>%1 samples gecodeerd in %2 (CPU: %3) (%4 x)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>het is gewijzigd sinds het aan de lijst is toegevoegd; voeg het opnieuw toe</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>geen cuesheet</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>de tekst volgt de regels voor cuesheets niet</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>nummer %1 noemt geen bestand</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>nummer %1 begint voordat nummer %2 eindigt</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>het noemt geen audionummers</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>Venster &amp;tonen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>Naar systeemvak</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>Minimaliseren (dit bureaublad heeft geen systeemvak)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Venster tonen</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <extracomment>%1 is the output file&apos;s path</extracomment>
        <translation>Het bestand &quot;%1&quot; bestaat al.<byte value="xd"/>
<byte value="xd"/>
Weet u zeker dat u het wilt overschrijven?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Bestand overschrijven?</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Er is ten minste één fout opgetreden. Wilt u het logboek bekijken?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>waarschuwing</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>Wilt u het decoderen afbreken en afsluiten?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Nu stoppen</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Na dit bestand</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: geen beeldscherm om een venster op te openen (DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld); converteren zonder venster: %1 --batch BESTAND... (%1 --help toont de opties)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>het bestand is er niet meer</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>geen WAV-bestand</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>geen WAV-bestand (%1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>%1, maar de lezer van LAME kan het niet openen: het is beschadigd of afgekapt</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>geen audio die LAME kan lezen</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>geen audio die LAME kan lezen (%1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>geen MPEG-audio</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>geen MPEG-audio (%1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>%1 kanalen: LAME codeert er één of twee</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>%1-bits samples: LAME leest 8 tot 32 bits</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>%1-bits drijvendekommasamples: LAME leest 32 of 64 bits</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>de WAV-header is beschadigd: de formaatchunk ontbreekt, is afgekapt of staat na de samples</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>geen MPEG-audio: de frames beslaan slechts %1% van het bestand</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>MPEG-audio waarvan de samplefrequentie wisselt van %1 naar %2 Hz; LAME kan die niet volledig decoderen</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>een samplefrequentie van 0 in de WAV-header</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>een blokgrootte van 0 in de WAV-header</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>het WAV-bestand bevat geen datachunk</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>de audio van het WAV-bestand is gecodeerd als %1, wat de lezer van LAME niet kan decoderen (hij zou het als ruis lezen); converteer het eerst met ffmpeg</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>het bronbestand bevat geen audio</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>de drijvendekommasamples bevatten oneindige of ongedefinieerde waarden, die LAME in stilte of ruis zou omzetten; het is niet geconverteerd</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>LAME is beëindigd met status %1</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>LAME is beëindigd met status %1: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>LAME is beëindigd door signaal %1</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>LAME is beëindigd voordat het iets had geconverteerd</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>LAME is beëindigd voordat het iets had geconverteerd: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>LAME vond de MP3-stream beschadigd (bitstreamprobleem)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>LAME heeft geen uitvoer geschreven</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>de uitvoer is geen WAV-bestand</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>de uitvoer bevat geen audio</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>LAME meldde geen aantal frames, dus de uitvoer kan niet worden gecontroleerd</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>de uitvoer bevat %1 s van de %2 s in het bronbestand</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>de uitvoer bevat %1 s, meer dan de %2 s in het bronbestand</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>LAME heeft %1 van de %2 frames in het bronbestand gedecodeerd</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>de uitvoer bevat %1 van de %2 samples die LAME heeft gedecodeerd</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>de uitvoer bevat %1 samples, meer dan de %2 die LAME heeft gedecodeerd</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>het bronbestand bevat %1 s van de %2 s die de header aangeeft; de uitvoer bevat alles daarvan en is behouden</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>de stream van het bronbestand breekt af na %1 s, het bestand is dus afgekapt; de uitvoer bevat alles daarvan en is behouden</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>het Ogg-bestand bevat %1 streams na elkaar en LAME leest alleen de eerste; converteer het eerst naar FLAC, bijvoorbeeld met &quot;ffmpeg -i in.ogg out.flac&quot;</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>het bronbestand breekt af na %1 s (%2); de uitvoer bevat alles daarvoor en is behouden</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>het bronbestand levert bij decoderen meer op dan de %1 s die de header aangeeft; de uitvoer is niet behouden</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>%1, maar het kan niet worden gedecodeerd: het is beschadigd of afgekapt (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>een ander bestand uit deze batch wordt naar &quot;%1&quot; geschreven</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>in &quot;%1&quot; kan geen bestand worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>LAME kon de uitvoer niet schrijven in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>LAME kon de uitvoer niet schrijven in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>het geconverteerde bestand kon niet op zijn plaats worden gezet: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>het schrijven van de tags heeft de uitvoer beschadigd; die is niet behouden: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>LAME kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>de cuesheet kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>het audiobestand &quot;%1&quot; dat de cuesheet noemt, is er niet</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>de cuesheet plaatst nummer %1 na het einde van &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>de samples van &quot;%1&quot; konden niet tot het einde van het nummer worden gelezen: %2</translation>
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
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>not found</source>
        <translation>niet gevonden</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>al in de lijst</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>geen bestand dat dit programma converteert</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>niet toegevoegd, %1: %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>1 niet gevonden</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n niet gevonden</numerusform>
            <numerusform>%n niet gevonden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>1 al in de lijst</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n al in de lijst</numerusform>
            <numerusform>%n al in de lijst</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>1 bestand van een ander type</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n bestand van een ander type</numerusform>
            <numerusform>%n bestanden van een ander type</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>1 %1-bestand</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%n %1-bestand</numerusform>
            <numerusform>%n %1-bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>1 bestand niet toegevoegd: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>%n bestand niet toegevoegd: </numerusform>
            <numerusform>%n bestanden niet toegevoegd: </numerusform>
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
        <translation>1 %1-bestand toegevoegd: opnieuw coderen als %2 kost kwaliteit</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>%n %1-bestand toegevoegd: opnieuw coderen als %2 kost kwaliteit</numerusform>
            <numerusform>%n %1-bestanden toegevoegd: opnieuw coderen als %2 kost kwaliteit</numerusform>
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
        <translation>een leeg bestand</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>een Ogg-bestand</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>een RIFF-bestand</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>een ruwe AAC-stream</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>een HTML-pagina</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>een tekstbestand</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>een ID3-tag zonder audio</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>een WAV-bestand</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>een FLAC-bestand</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>een AIFF-bestand</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>een CAF-bestand</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>een Wave64-bestand</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>een FLAC-stream zonder header</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>een MP4/M4A-bestand</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>een WMA/ASF-bestand</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>een WavPack-bestand</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>een Monkey&apos;s Audio-bestand</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>een TTA-bestand</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>een DSF-bestand</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>een DSDIFF-bestand</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>een AC-3-stream</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>een MP3-bestand</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>mislukt: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>map &quot;%1&quot; aangemaakt</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>uitvoermap &quot;%1&quot; aangemaakt</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>teruggemengd van %1 naar stereo</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>het bronbestand kon niet worden verwijderd: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>de uitvoer &quot;%1&quot; bestaat al en is behouden; &quot;%2&quot; is overgeslagen</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>bestaande uitvoer wordt vervangen</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>de albumversterking van &quot;%1&quot; is niet geschreven, omdat niet alle bestanden van het album in deze batch zijn geconverteerd: een versterking berekend op een deel van een album klopt niet voor het geheel. De nieuwe bestanden behouden hun nummerversterking; om elk bestand de albumversterking te geven, zet u alle bestanden van het album in de lijst en converteert u ze opnieuw %2</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>de albumversterking kon niet in &quot;%1&quot; worden geschreven; het bestand behoudt zijn nummerversterking</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>de tags konden niet worden overgenomen; de audio is volledig</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>Audiobestanden</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Wave-bestanden</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>Cuesheets</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Afspeellijsten</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>MPEG-audiobestanden</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3-bestanden</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle bestanden</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan bestand %1 niet aanmaken</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>1 bestand</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>Te coderen bestanden</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Wave-bestand</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Coderen</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>Begint met het coderen van de bestanden in de lijst naar MP3</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>Na het coderen af&amp;sluiten.</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>Geen bestanden om te coderen...</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>Eén bestand om te coderen...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n bestand om te coderen...</numerusform>
            <numerusform>%n bestanden om te coderen...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 wordt nu gecodeerd!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>Uitvoermap &amp;openen na het coderen</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>Geluid &amp;afspelen na het coderen</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>Er zijn geen bestanden om te coderen!</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>Wilt u het coderen nu stoppen, of stoppen zodra het bestand dat nu wordt verwerkt klaar is?</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>Coderen voltooid</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Er is een fout opgetreden bij het coderen van &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Eén bestand gecodeerd in %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n bestand gecodeerd in %2</numerusform>
            <numerusform>%n bestanden gecodeerd in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>Eén bestand kon niet worden gecodeerd, waarschijnlijk door een verkeerd formaat of omdat een ander programma het gebruikt.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n bestand kon niet worden gecodeerd, waarschijnlijk door een verkeerd formaat of omdat een ander programma het gebruikt.</numerusform>
            <numerusform>%n bestanden konden niet worden gecodeerd, waarschijnlijk door een verkeerd formaat of omdat een ander programma ze gebruikt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>Coderen voltooid</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Tolvane-logboek</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>Te decoderen bestanden</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>MP3-bestand</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>&amp;Decoderen</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Begint met het decoderen van de bestanden in de lijst naar WAV</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>Na het decoderen af&amp;sluiten</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>Geen bestanden om te decoderen...</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>Eén bestand om te decoderen...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n bestand om te decoderen...</numerusform>
            <numerusform>%n bestanden om te decoderen...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 wordt nu gedecodeerd!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>Uitvoermap &amp;openen na het decoderen</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>Geluid &amp;afspelen na het decoderen</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>Er zijn geen bestanden om te decoderen!</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>Wilt u het decoderen nu stoppen, of stoppen zodra het bestand dat nu wordt verwerkt klaar is?</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>Decoderen voltooid</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Er is een fout opgetreden bij het decoderen van &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Eén bestand gedecodeerd in %1</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n bestand gedecodeerd in %2</numerusform>
            <numerusform>%n bestanden gedecodeerd in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>Eén bestand kon niet worden gedecodeerd, waarschijnlijk door een verkeerd formaat of omdat een ander programma het gebruikt.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n bestand kon niet worden gedecodeerd, waarschijnlijk door een verkeerd formaat of omdat een ander programma het gebruikt.</numerusform>
            <numerusform>%n bestanden konden niet worden gedecodeerd, waarschijnlijk door een verkeerd formaat of omdat een ander programma ze gebruikt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>Decoderen voltooid</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>Mirrosk-logboek</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Afbreken</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Negeren</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alles</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ee op alles</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja op a&amp;lles</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>Fout bij aanmaken van proces: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Fout bij lezen van STDERR-pipe: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>Fout bij lezen van STDOUT-pipe: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>Fout bij aanmaken van pipe: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>Niet toegevoegde bestanden</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>Logboek</translation>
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
        <translation>Foutrapport</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Een map toevoegen</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Bestanden aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>Geselecteerde bestanden uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>Alle items uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>Toont het venster Opties</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>Opent het hulpmenu</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>Wachten op start:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Resterende tijd:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Voortgang van de batch</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>&amp;Map toevoegen...</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>Altijd &amp;bovenop</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Inhoud...</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Veelgestelde vragen (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Technische ondersteuning</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> op het web</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — ca. 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>Beste kwaliteit, grootste bestanden</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — ca. 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>Zeer hoge kwaliteit, voor thuis en rustig luisteren</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — ca. 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>Transparant voor de meeste muziek; het advies van LAME</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — ca. 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — ca. 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>Bijna transparant, voor onderweg</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — ca. 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>Voor onderweg</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — ca. 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>Acceptabele kwaliteit, voor onderweg</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — kleiner</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>Lagere kwaliteit; LAME raadt dit af voor muziek</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — nog kleiner</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — kleinst</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>Kleinste bestanden, laagste kwaliteit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>Uitvoermap kiezen</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Zelfde map als invoerbestand</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>Map &amp;kiezen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Bladeren naar map</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>Bron&amp;mappen behouden</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>Een gesleepte of toegevoegde map wordt met zijn submappen in de uitvoermap overgenomen; los toegevoegde bestanden komen er direct in</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitsnelheid</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>Constante &amp;bitsnelheid</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>Bitsnelheid in kbit/s</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>lage kwaliteit</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>klein bestand</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>goede kwaliteit</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>groot bestand</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>&amp;Variabele bitsnelheid (kwaliteit)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>K&amp;waliteit:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Kanaalmodus:</translation>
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
        <translation>Geforceerd joint stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>Bronbestand na verwerking verwij&amp;deren</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>Bestanden &amp;tegelijk:</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>Als &amp;uitvoer al bestaat:</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>Overslaan laat het bestaande bestand staan en slaat het bronbestand over; Vervangen overschrijft het zonder te vragen</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Namen:</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>Geeft de nieuwe bestanden een naam op basis van hun tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; een / maakt een map. Leeg: elk bestand behoudt zijn eigen naam</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Naampatroon</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>&amp;ReplayGain-tags schrijven</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>Elke MP3 krijgt de luidheidsversterking en piek van het nummer en van het album: de bestanden in één map met dezelfde albumtag, of de nummers van een cuesheet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>Elk bestand behoudt zijn eigen naam.</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>Het eerste bestand: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>De namen worden gemaakt wanneer bestanden aan de lijst worden toegevoegd.</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>Huidige bitsnelheid: %1 kbit</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Kies de map waarin de gedecodeerde wave-bestanden moeten worden opgeslagen:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hulppagina</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>koppeling %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX is niet geïnstalleerd!<byte value="xd"/> HTMLHELP kan niet worden weergegeven!</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>De functie HTMLHELP kan niet worden geladen!</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n bestand</numerusform>
            <numerusform>  %1/%n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  nog %1</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 bestaat al. Vervangen? [y]es, [n]o, [a]ll, n[o]ne (ja, nee, alle, geen): </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2: de uitvoer bestaat al</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>de uitvoermap &quot;%1&quot; kan niet worden gebruikt: %2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>met %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Versie 2.0</translation>
    </message>
</context>
<context>
    <name>TrackFeed</name>
    <message>
        <source>it cannot be read from there</source>
        <translation>het kan vanaf die plek niet worden gelezen</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>het bestand eindigt %1 frames te vroeg</translation>
    </message>
</context>
</TS>
