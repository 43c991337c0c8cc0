<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>Leider ist ein Problem aufgetreten:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>Bitte melden Sie den Fehler an </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Vielen Dank.</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>ein Audio-Frame ist beschädigt</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>die Datei endet mitten in einem Audio-Frame</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>die Kanäle lassen sich nicht auf das abmischen, was LAME kodiert</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>keine Audiodaten, die FFmpeg kennt</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>FFmpeg hat keinen Decoder für diese Audiodaten</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>die Datei enthält keinen Audiodatenstrom</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>der Decoder lässt sich nicht einrichten</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>die Datei enthält keine Audiodaten</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2 (%1 --help listet die Optionen auf)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>die neuen Dateien nach DIR schreiben, das bei Bedarf angelegt wird (Vorgabe: der Ausgabeordner der Einstellungen)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>unterhalb von DIR die Unterordner eines angegebenen Ordners beibehalten (Interpret/Album/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>jede neue Datei direkt nach DIR schreiben, unabhängig von den Einstellungen</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>N Dateien gleichzeitig konvertieren, höchstens eine pro Prozessorkern</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>konstante Bitrate von N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>variable Bitrate der Qualität N, von 0 (beste) bis 9 (kleinste Dateien)</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>ReplayGain in jede MP3-Datei schreiben: Verstärkung und Spitzenpegel ihres Titels und ihres Albums</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>die neuen Dateien nach ihren Tags benennen, etwa &quot;%artist%/%album%/%track% - %title%&quot; (Vorgabe: das Namensmuster des Fensters; &quot;&quot; behält den eigenen Namen jeder Datei)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>jede Quelldatei löschen, sobald ihre Ausgabedatei als vollständig geprüft ist</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask, yes oder no: vorhandene Ausgabedateien ersetzen (Vorgabe ask; ohne Terminal bedeutet ask no)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>das Protokoll nach FILE schreiben (ohne diese Option schreibt ein Durchlauf keine Protokolldatei)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>nur Fehlschläge ausgeben</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>der Ordnername ist leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>„%1“ ist keine Dateianzahl ab 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>„%1“ ist keine der Bitraten von LAME (8 bis 320 kbit/s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>„%1“ ist keine Qualität von 0 bis 9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>„%1“ ist weder ask noch yes noch no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>der Dateiname ist leer</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>unbekannte Option „--%1“</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>unbekannte Option „-%1“</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>--%1 benötigt einen Wert (%2)</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>--bitrate und --vbr können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>keine Dateien, Ordner oder Wiedergabelisten zum Konvertieren</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>WAV- und andere Audiodateien</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>MP3-Dateien</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>Aufruf: %1 --batch [OPTIONEN] DATEI|ORDNER|WIEDERGABELISTE...
Konvertiert %2 mit LAME in %3-Dateien, ohne Fenster.
Ordner werden mit allem darunter konvertiert, M3U- und PLS-Wiedergabelisten mit ihren Einträgen.
Was keine Option festlegt, kommt aus den Einstellungen des Programms, die unverändert bleiben.

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
Exit-Status: 0 alle Dateien konvertiert, 1 eine Datei fehlgeschlagen, 2 Aufruffehler, 130 unterbrochen.
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>mit „%1“</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>1 Datei konvertiert</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n Datei konvertiert</numerusform>
            <numerusform>%n Dateien konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>, %n fehlgeschlagen</numerusform>
            <numerusform>, %n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet …</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>Bearbeite Datei %1 von %2: „%3“</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>Bearbeite Dateien %1 bis %2 von %3: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>Datei: %1, Fortschritt: %2 %</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>Dateien: %1, Fortschritt: %2 %</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>Die Datei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>Quelldatei und Ausgabedatei müssen verschieden sein!</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>Die Ausgabedateien aller aufgelisteten Dateien existieren bereits und werden behalten: Es gibt nichts zu konvertieren.</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>Im Ausgabeordner „%1“ kann keine Datei geschrieben werden: %2. Wählen Sie in den Optionen einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>Angehalten: %1 von %n Datei konvertiert</numerusform>
            <numerusform>Angehalten: %1 von %n Dateien konvertiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>%1 Samples in %2 kodiert (CPU: %3) (%4 x)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>die Datei wurde geändert, seit sie in die Liste kam; fügen Sie sie erneut hinzu</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>kein Cue-Sheet</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>der Text folgt nicht den Regeln eines Cue-Sheets</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>Titel %1 nennt keine Datei</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>Titel %1 beginnt, bevor Titel %2 endet</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>das Cue-Sheet nennt keine Audiotitel</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>Fenster &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>In den Systemabschnitt minimieren</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>Minimieren (diese Arbeitsumgebung hat keinen Systemabschnitt)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Fenster anzeigen</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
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
        <translation>Die Datei „%1“ existiert bereits.</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Datei überschreiben?</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Mindestens ein Fehler ist aufgetreten. Möchten Sie das Protokoll anzeigen?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>Möchten Sie das Dekodieren abbrechen und das Programm beenden?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Danach</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: keine Anzeige, auf der sich ein Fenster öffnen lässt (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); zum Konvertieren ohne Fenster: %1 --batch DATEI... (%1 --help listet die Optionen auf)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>die Datei ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>keine WAV-Datei</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>keine WAV-Datei (%1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>%1: LAME kann die Datei nicht einlesen; sie ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>keine Audiodaten, die LAME lesen kann</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>keine Audiodaten, die LAME lesen kann (%1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>keine MPEG-Audiodaten</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>keine MPEG-Audiodaten (%1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>%1 Kanäle: LAME kodiert einen oder zwei</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>%1-Bit-Samples: LAME liest 8 bis 32 Bit</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>%1-Bit-Gleitkomma-Samples: LAME liest 32 oder 64 Bit</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>der WAV-Header ist beschädigt: Sein Format-Chunk fehlt, ist abgeschnitten oder steht hinter den Samples</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>keine MPEG-Audiodaten: Die Frames decken nur %1 % der Datei ab</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>MPEG-Audiodaten, deren Abtastrate von %1 auf %2 Hz wechselt; LAME kann sie nicht vollständig dekodieren</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>eine Abtastrate von 0 im WAV-Header</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>eine Blockgröße von 0 im WAV-Header</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>die WAV-Datei enthält keinen Data-Chunk</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>die Audiodaten der WAV-Datei sind als %1 kodiert, was das Einlesemodul von LAME nicht dekodieren kann (es würde sie als Rauschen lesen); konvertieren Sie die Datei zuerst mit ffmpeg</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>die Quelldatei enthält keine Audiodaten</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>die Gleitkomma-Samples der Datei enthalten unendliche oder undefinierte Werte, die LAME in Stille oder Rauschen verwandeln würde; die Datei wurde nicht konvertiert</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>LAME wurde mit Status %1 beendet</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>LAME wurde mit Status %1 beendet: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>LAME wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>LAME wurde beendet, bevor es etwas konvertiert hat</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>LAME wurde beendet, bevor es etwas konvertiert hat: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>LAME hat den MP3-Datenstrom als beschädigt erkannt (Bitstream-Problem)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>LAME hat keine Ausgabedatei geschrieben</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>die Ausgabedatei ist keine WAV-Datei</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>die Ausgabedatei enthält keine Audiodaten</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>LAME hat keine Frame-Anzahl gemeldet, daher kann die Ausgabedatei nicht geprüft werden</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>die Ausgabedatei enthält %1 s der %2 s der Quelldatei</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>die Ausgabedatei enthält %1 s, mehr als die %2 s der Quelldatei</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>LAME hat %1 der %2 Frames der Quelldatei dekodiert</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>die Ausgabedatei enthält %1 der %2 Samples, die LAME dekodiert hat</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>die Ausgabedatei enthält %1 Samples, mehr als die %2, die LAME dekodiert hat</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>die Quelldatei enthält %1 s der %2 s, die ihr Header angibt; die Ausgabedatei enthält alles davon und wurde behalten</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>der Datenstrom der Quelldatei bricht nach %1 s ab, die Datei wurde also abgeschnitten; die Ausgabedatei enthält alles davon und wurde behalten</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>die Ogg-Datei enthält %1 Datenströme hintereinander, und LAME liest nur den ersten; konvertieren Sie sie zuerst in FLAC, etwa mit „ffmpeg -i in.ogg out.flac“</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>die Quelldatei bricht nach %1 s ab (%2); die Ausgabedatei enthält alles bis dahin und wurde behalten</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>die Quelldatei ergibt dekodiert mehr als die %1 s, die ihr Header angibt; die Ausgabedatei wurde nicht behalten</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>%1: nicht dekodierbar, die Datei ist beschädigt oder abgeschnitten (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>eine andere Datei dieses Durchlaufs wird nach „%1“ geschrieben</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>in „%1“ kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>LAME konnte die Ausgabedatei in „%1“ nicht schreiben</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>LAME konnte die Ausgabedatei in „%1“ nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>die konvertierte Datei konnte nicht an ihren Platz gebracht werden: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>das Schreiben der Tags hat die Ausgabedatei beschädigt, sie wurde nicht behalten: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>LAME konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>das Cue-Sheet kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>die im Cue-Sheet genannte Audiodatei „%1“ ist nicht vorhanden</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>das Cue-Sheet setzt Titel %1 hinter das Ende von „%2“</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>die Samples von „%1“ konnten nicht bis zum Ende des Titels gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>%1 gigabytes</source>
        <translation>%1 Gigabyte</translation>
    </message>
    <message>
        <source>%1 megabytes</source>
        <translation>%1 Megabyte</translation>
    </message>
    <message>
        <source>%1 kilobytes</source>
        <translation>%1 Kilobyte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>bereits in der Liste</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>keine Datei, die dieses Programm konvertiert</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>nicht hinzugefügt, %1: %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>1 nicht gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n nicht gefunden</numerusform>
            <numerusform>%n nicht gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>1 bereits in der Liste</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n bereits in der Liste</numerusform>
            <numerusform>%n bereits in der Liste</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>1 Datei eines anderen Typs</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n Datei eines anderen Typs</numerusform>
            <numerusform>%n Dateien eines anderen Typs</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>1 %1-Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%n %1-Datei</numerusform>
            <numerusform>%n %1-Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>1 Datei nicht hinzugefügt: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>%n Datei nicht hinzugefügt: </numerusform>
            <numerusform>%n Dateien nicht hinzugefügt: </numerusform>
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
        <translation>1 %1-Datei hinzugefügt: Erneutes Kodieren als %2 kostet Qualität</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>%n %1-Datei hinzugefügt: Erneutes Kodieren als %2 kostet Qualität</numerusform>
            <numerusform>%n %1-Dateien hinzugefügt: Erneutes Kodieren als %2 kostet Qualität</numerusform>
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
        <translation>eine leere Datei</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>eine Ogg-Datei</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>eine RIFF-Datei</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>ein roher AAC-Datenstrom</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>eine HTML-Seite</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>eine Textdatei</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>ein ID3-Tag ohne Audiodaten</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>eine WAV-Datei</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>eine FLAC-Datei</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>eine AIFF-Datei</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>eine CAF-Datei</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>eine Wave64-Datei</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>ein FLAC-Datenstrom ohne Header</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>eine MP4/M4A-Datei</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>eine WMA/ASF-Datei</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>eine WavPack-Datei</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>eine Monkey’s-Audio-Datei</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>eine TTA-Datei</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>eine DSF-Datei</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>eine DSDIFF-Datei</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>ein AC-3-Datenstrom</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>eine MP3-Datei</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>Ordner „%1“ angelegt</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>Ausgabeordner „%1“ angelegt</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>von %1 auf Stereo heruntergemischt</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>die Quelldatei konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>die Ausgabedatei „%1“ existiert und wurde behalten; „%2“ wurde übersprungen</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>vorhandene Ausgabedateien werden ersetzt</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>die Albumverstärkung von „%1“ wurde nicht geschrieben, da nicht alle Dateien des Albums in diesem Durchlauf konvertiert wurden: Eine Verstärkung aus einem Teil eines Albums ist für das ganze Album falsch. Die neuen Dateien behalten ihre Titelverstärkung; damit alle Dateien die Albumverstärkung erhalten, nehmen Sie alle Dateien des Albums in die Liste auf und konvertieren Sie sie erneut %2</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>die Albumverstärkung konnte nicht in „%1“ geschrieben werden; die Datei behält ihre Titelverstärkung</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>die Tags konnten nicht übernommen werden; die Audiodaten sind vollständig</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>Audiodateien</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Wave-Dateien</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>Cue-Sheets</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Wiedergabelisten</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>MPEG-Audiodateien</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>Zu kodierende Dateien</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Wave-Datei</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Kodieren</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>Kodiert die aufgelisteten Dateien in MP3</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>Nach dem Kodieren &amp;beenden</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>Keine Dateien zum Kodieren …</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>Eine Datei zum Kodieren …</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n Datei zum Kodieren …</numerusform>
            <numerusform>%n Dateien zum Kodieren …</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 wird gerade kodiert!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>Ausgabeordner nach dem Kodieren ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>Nach dem Kodieren einen &amp;Ton abspielen</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>Es gibt keine Dateien zum Kodieren!</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>Möchten Sie das Kodieren sofort anhalten oder erst, wenn die aktuelle Datei fertig ist?</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>Kodieren abgeschlossen</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Beim Kodieren von „%1“ ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Eine Datei in %1 kodiert</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n Datei in %2 kodiert</numerusform>
            <numerusform>%n Dateien in %2 kodiert</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>Eine Datei konnte nicht kodiert werden – vermutlich ein falsches Format, oder sie wird von einer anderen Anwendung verwendet.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n Datei konnte nicht kodiert werden – vermutlich ein falsches Format, oder sie wird von einer anderen Anwendung verwendet.</numerusform>
            <numerusform>%n Dateien konnten nicht kodiert werden – vermutlich ein falsches Format, oder sie werden von einer anderen Anwendung verwendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>Kodieren abgeschlossen</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Tolvane-Protokoll</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>Zu dekodierende Dateien</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>MP3-Datei</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>&amp;Dekodieren</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Dekodiert die aufgelisteten Dateien in WAV</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>Nach dem Dekodieren &amp;beenden</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>Keine Dateien zum Dekodieren …</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>Eine Datei zum Dekodieren …</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n Datei zum Dekodieren …</numerusform>
            <numerusform>%n Dateien zum Dekodieren …</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 wird gerade dekodiert!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>Ausgabeordner nach dem Dekodieren ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>Nach dem Dekodieren einen &amp;Ton abspielen</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>Es gibt keine Dateien zum Dekodieren!</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>Möchten Sie das Dekodieren sofort anhalten oder erst, wenn die aktuelle Datei fertig ist?</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>Dekodieren abgeschlossen</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Beim Dekodieren von „%1“ ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Eine Datei in %1 dekodiert</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n Datei in %2 dekodiert</numerusform>
            <numerusform>%n Dateien in %2 dekodiert</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>Eine Datei konnte nicht dekodiert werden – vermutlich ein falsches Format, oder sie wird von einer anderen Anwendung verwendet.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n Datei konnte nicht dekodiert werden – vermutlich ein falsches Format, oder sie wird von einer anderen Anwendung verwendet.</numerusform>
            <numerusform>%n Dateien konnten nicht dekodiert werden – vermutlich ein falsches Format, oder sie werden von einer anderen Anwendung verwendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>Dekodieren abgeschlossen</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>Mirrosk-Protokoll</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, a&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>Fehler beim Erstellen des Prozesses: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Fehler beim Lesen der STDERR-Pipe: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>Fehler beim Lesen der STDOUT-Pipe: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>Fehler beim Erstellen der Pipe: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>Nicht hinzugefügte Dateien</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>Protokoll</translation>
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
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Dateien zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>Ausgewählte Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>Alle Einträge aus der Liste entfernen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>Zeigt den Optionen-Dialog</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>Öffnet das Hilfemenü</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>Warte auf Start:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Verbleibende Zeit:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Or&amp;dner hinzufügen …</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Inhalt …</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Häufig gestellte Fragen (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Technische Unterstützung</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> im Internet</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über …</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — etwa 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>Beste Qualität, größte Dateien</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — etwa 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>Sehr hohe Qualität, für Zuhause und ruhiges Hören</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — etwa 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>Transparent für die meiste Musik; von LAME empfohlen</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — etwa 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — etwa 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>Nahezu transparent, für unterwegs</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — etwa 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>Für unterwegs</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — etwa 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>Akzeptable Qualität, für unterwegs</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — kleiner</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>Geringere Qualität; LAME rät für Musik davon ab</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — noch kleiner</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — am kleinsten</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>Kleinste Dateien, geringste Qualität</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Gleicher Ordner wie Quelldatei</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>Ordner &amp;wählen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>Quell&amp;ordner beibehalten</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>Ein abgelegter oder hinzugefügter Ordner wird mit seinen Unterordnern in den Ausgabeordner übernommen; einzeln hinzugefügte Dateien kommen direkt hinein</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>Konstante &amp;Bitrate</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>Bitrate in kbit/s</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>geringe Qualität</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>kleine Datei</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>gute Qualität</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>große Datei</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>&amp;Variable Bitrate (Qualität)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualität:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Kanalmodus:</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>Joint Stereo</translation>
    </message>
    <message>
        <source>Forced Joint Stereo</source>
        <translation>Erzwungenes Joint Stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>Quelldatei nach der Verarbeitung &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>&amp;Dateien gleichzeitig:</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>Vorhandene &amp;Ausgabedatei:</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>„Überspringen“ behält die vorhandene Datei und lässt ihre Quelldatei im Durchlauf aus; „Ersetzen“ überschreibt sie ohne Nachfrage</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Namen:</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>Benennt die neuen Dateien nach ihren Tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; ein / legt einen Ordner an. Leer: Jede Datei behält ihren eigenen Namen</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Namensmuster</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>&amp;ReplayGain-Tags schreiben</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>Jede MP3-Datei erhält Lautheitsverstärkung und Spitzenpegel ihres Titels und ihres Albums. Ein Album sind die Dateien eines Ordners mit gleichem Album-Tag oder die Titel eines Cue-Sheets</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>Jede Datei behält ihren eigenen Namen.</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>Die erste Datei: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>Die Namen werden gebildet, wenn Dateien in die Liste kommen.</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>Aktuelle Bitrate: %1 kbit</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Wählen Sie den Ordner, in dem die dekodierten Wave-Dateien gespeichert werden sollen:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>Link %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX ist nicht installiert!</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>Die Funktion HTMLHELP konnte nicht geladen werden!</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n Datei</numerusform>
            <numerusform>  %1/%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  noch %1</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 existiert bereits. Ersetzen? [y]es, [n]o, [a]ll, n[o]ne (ja, nein, alle, keine): </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2: Die Ausgabedatei existiert bereits</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>der Ausgabeordner „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>mit %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>Über …</translation>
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
        <translation>die Datei lässt sich ab dieser Stelle nicht lesen</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>die Datei endet %1 Frames zu früh</translation>
    </message>
</context>
</TS>
