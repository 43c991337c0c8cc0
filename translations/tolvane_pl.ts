<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Błąd wejścia/wyjścia %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>Przepraszamy, wystąpił problem:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>Prosimy zgłosić ten błąd na adres </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Dziękujemy.</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>jedna z ramek dźwięku jest uszkodzona</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>plik kończy się w środku ramki dźwięku</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>jego kanałów nie da się zmiksować do układu, który koduje LAME</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>to nie jest dźwięk w formacie znanym FFmpeg</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>FFmpeg nie ma dekodera dla jego dźwięku</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>nie zawiera strumienia dźwięku</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>nie można przygotować jego dekodera</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>nie zawiera dźwięku</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2 (%1 --help wyświetla listę opcji)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 – błąd: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>zapisuje nowe pliki w DIR, tworzonym w razie potrzeby (domyślnie: katalog wyjściowy z ustawień)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>w DIR zachowuje podkatalogi podanego katalogu (Wykonawca/Album/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>umieszcza każdy nowy plik bezpośrednio w DIR, niezależnie od ustawień</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>konwertuje N plików jednocześnie, najwyżej jeden na rdzeń</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>stała przepływność N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>zmienna przepływność o jakości N, od 0 (najlepsza) do 9 (najmniejszy plik)</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>zapisuje w każdym pliku MP3 dane ReplayGain: wzmocnienie i szczyt ścieżki oraz albumu</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>nadaje nowym plikom nazwy według znaczników, np. &quot;%artist%/%album%/%track% - %title%&quot; (domyślnie: wzorzec nazw z okna; &quot;&quot; zachowuje nazwę każdego pliku)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>usuwa każdy plik źródłowy, gdy jego plik wyjściowy zostanie sprawdzony jako kompletny</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask, yes lub no: czy zastępować istniejące pliki wyjściowe (domyślnie ask; bez terminala ask oznacza no)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>zapisuje dziennik do FILE (bez tej opcji seria nie zapisuje pliku dziennika)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>wypisuje tylko błędy</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>wyświetla tę pomoc i kończy działanie</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>wyświetla wersję i kończy działanie</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>katalog jest pusty</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>„%1” nie jest liczbą plików (od 1 wzwyż)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>„%1” nie jest przepływnością obsługiwaną przez LAME (od 8 do 320 kbit/s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>„%1” nie jest jakością od 0 do 9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>„%1” to nie ask, yes ani no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>nazwa pliku jest pusta</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>nieznana opcja „--%1”</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>nieznana opcja „-%1”</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>--%1 wymaga wartości (%2)</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>nie można podać jednocześnie --bitrate i --vbr</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>brak plików, katalogów lub list odtwarzania do konwersji</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>pliki WAV i inne pliki dźwiękowe</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>pliki MP3</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>Użycie: %1 --batch [OPCJE] PLIK|KATALOG|LISTA...
Konwertuje %2 na pliki %3 za pomocą LAME, bez otwierania okna.
Katalogi są konwertowane wraz z całą zawartością; listy odtwarzania M3U i PLS – jako zawarte w nich pozycje.
To, czego nie określa żadna opcja, pochodzi z ustawień programu, które pozostają bez zmian.

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
Kod wyjścia: 0 – wszystkie pliki przekonwertowane, 1 – konwersja pliku nie powiodła się, 2 – błąd użycia, 130 – przerwano.
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>Pytaj</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>z ustawieniem „%1”</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>Przekonwertowano 1 plik</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>Przekonwertowano %n plik</numerusform>
            <numerusform>Przekonwertowano %n pliki</numerusform>
            <numerusform>Przekonwertowano %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>, %n z błędem</numerusform>
            <numerusform>, %n z błędem</numerusform>
            <numerusform>, %n z błędem</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Rozpoczynanie...</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>Przetwarzanie pliku %1 z %2: „%3”</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>Przetwarzanie plików od %1 do %2 z %3: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>Bieżący plik: %1, postęp: %2%</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>Bieżące pliki: %1, postęp: %2%</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>Nie można znaleźć pliku „%1”.</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>Plik źródłowy i plik wyjściowy muszą być różne!</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>Plik wyjściowy każdego pliku z listy już istnieje i zostaje zachowany: nie ma nic do konwersji.</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>W katalogu wyjściowym „%1” nie można zapisać żadnego pliku: %2. Wybierz inny katalog w Opcjach.</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>Zatrzymano: przekonwertowano %1 z %n pliku</numerusform>
            <numerusform>Zatrzymano: przekonwertowano %1 z %n plików</numerusform>
            <numerusform>Zatrzymano: przekonwertowano %1 z %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>Zakodowano próbek: %1, czas: %2 (CPU: %3) (%4 x)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>plik zmienił się od dodania do listy; dodaj go ponownie</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>to nie jest plik CUE</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>jego treść nie jest zgodna z regułami formatu CUE</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>ścieżka %1 nie wskazuje żadnego pliku</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>ścieżka %1 zaczyna się przed końcem ścieżki %2</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>nie wskazuje żadnych ścieżek dźwiękowych</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>&amp;Pokaż okno</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>Minimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>Minimalizuj (to środowisko nie ma zasobnika)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Pokaż okno</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <extracomment>%1 is the output file&apos;s path</extracomment>
        <translation>Plik „%1” już istnieje.</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Zastąpić plik?</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Wystąpił co najmniej jeden błąd. Czy wyświetlić dziennik?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>ostrzeżenie</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>Czy przerwać dekodowanie i zakończyć program?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Zatrzymaj teraz</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Po zakończeniu</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: brak ekranu, na którym można otworzyć okno (nie ustawiono DISPLAY ani WAYLAND_DISPLAY); aby konwertować bez okna: %1 --batch PLIK... (%1 --help wyświetla listę opcji)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>plik już nie istnieje</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>to nie jest plik WAV</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>to nie jest plik WAV (%1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>%1, którego czytnik LAME nie może otworzyć: jest uszkodzony lub ucięty</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>to nie jest format dźwięku odczytywany przez LAME</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>to nie jest format dźwięku odczytywany przez LAME (%1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>to nie jest dźwięk MPEG</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>to nie jest dźwięk MPEG (%1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>liczba kanałów: %1; LAME koduje jeden lub dwa</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>próbki %1-bitowe: LAME odczytuje od 8 do 32 bitów</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>próbki zmiennoprzecinkowe %1-bitowe: LAME odczytuje 32 lub 64 bity</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>nagłówek WAV jest uszkodzony: blok formatu jest nieobecny, ucięty lub umieszczony za próbkami</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>to nie jest dźwięk MPEG: jego ramki zajmują tylko %1% pliku</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>dźwięk MPEG, którego częstotliwość próbkowania zmienia się z %1 na %2 Hz; LAME nie może go zdekodować w całości</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>częstotliwość próbkowania 0 w nagłówku WAV</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>rozmiar bloku 0 w nagłówku WAV</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>plik WAV nie zawiera bloku danych</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>dźwięk pliku WAV jest zakodowany jako %1, czego czytnik LAME nie potrafi zdekodować (odczytałby go jako szum); najpierw przekonwertuj go za pomocą ffmpeg</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>plik źródłowy nie zawiera dźwięku</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>jego próbki zmiennoprzecinkowe zawierają wartości nieskończone lub nieokreślone, które LAME zamieniłby w ciszę lub szum; plik nie został przekonwertowany</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>LAME zakończył działanie z kodem %1</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>LAME zakończył działanie z kodem %1: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>LAME został zakończony sygnałem %1</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>LAME zakończył działanie, zanim cokolwiek przekonwertował</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>LAME zakończył działanie, zanim cokolwiek przekonwertował: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>LAME wykrył uszkodzenie strumienia MP3 (problem ze strumieniem bitów)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>LAME nie zapisał pliku wyjściowego</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>plik wyjściowy nie jest plikiem WAV</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>plik wyjściowy nie zawiera dźwięku</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>LAME nie podał liczby ramek, więc nie można sprawdzić pliku wyjściowego</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>plik wyjściowy zawiera %1 s z %2 s pliku źródłowego</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>plik wyjściowy zawiera %1 s, więcej niż %2 s pliku źródłowego</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>LAME zdekodował %1 z %2 ramek pliku źródłowego</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>plik wyjściowy zawiera %1 z %2 próbek zdekodowanych przez LAME</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>plik wyjściowy zawiera więcej próbek (%1), niż zdekodował LAME (%2)</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>plik źródłowy zawiera %1 s z %2 s zapowiedzianych w nagłówku; plik wyjściowy zawiera całość i został zachowany</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>strumień pliku źródłowego urywa się po %1 s, więc plik był ucięty; plik wyjściowy zawiera całość i został zachowany</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>plik Ogg zawiera kilka kolejnych strumieni (%1), a LAME odczytuje tylko pierwszy; najpierw przekonwertuj go do FLAC, np. „ffmpeg -i in.ogg out.flac”</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>plik źródłowy urywa się po %1 s (%2); plik wyjściowy zawiera wszystko sprzed tego miejsca i został zachowany</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>po zdekodowaniu plik źródłowy jest dłuższy niż %1 s podane w nagłówku; plik wyjściowy nie został zachowany</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>%1, którego nie można zdekodować: jest uszkodzony lub ucięty (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>inny plik z tej serii jest zapisywany do „%1”</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>nie można utworzyć pliku w „%1”: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>LAME nie mógł zapisać pliku wyjściowego w „%1”</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>LAME nie mógł zapisać pliku wyjściowego w „%1”: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>nie można umieścić przekonwertowanego pliku w miejscu docelowym: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>zapisanie znaczników uszkodziło plik wyjściowy, który nie został zachowany: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>nie można uruchomić LAME: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>nie można odczytać pliku CUE: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>plik dźwiękowy „%1” wskazany w pliku CUE nie istnieje</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>plik CUE umieszcza ścieżkę %1 za końcem pliku „%2”</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>nie można odczytać próbek pliku „%1” do końca ścieżki: %2</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>%1 gigabytes</source>
        <translation>%1 gigabajta</translation>
    </message>
    <message>
        <source>%1 megabytes</source>
        <translation>%1 megabajta</translation>
    </message>
    <message>
        <source>%1 kilobytes</source>
        <translation>%1 kilobajta</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtów</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>not found</source>
        <translation>nie znaleziono</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>już jest na liście</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>program nie konwertuje plików tego typu</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>nie dodano, %1: %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>1 nieznaleziony</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n nieznaleziony</numerusform>
            <numerusform>%n nieznalezione</numerusform>
            <numerusform>%n nieznalezionych</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>1 już na liście</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n już na liście</numerusform>
            <numerusform>%n już na liście</numerusform>
            <numerusform>%n już na liście</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>1 plik innego typu</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n plik innego typu</numerusform>
            <numerusform>%n pliki innego typu</numerusform>
            <numerusform>%n plików innego typu</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>1 plik %1</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%n plik %1</numerusform>
            <numerusform>%n pliki %1</numerusform>
            <numerusform>%n plików %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>Nie dodano 1 pliku: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>Nie dodano %n pliku: </numerusform>
            <numerusform>Nie dodano %n plików: </numerusform>
            <numerusform>Nie dodano %n plików: </numerusform>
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
        <translation>Dodano 1 plik %1: ponowne kodowanie do %2 obniża jakość</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>Dodano %n plik %1: ponowne kodowanie do %2 obniża jakość</numerusform>
            <numerusform>Dodano %n pliki %1: ponowne kodowanie do %2 obniża jakość</numerusform>
            <numerusform>Dodano %n plików %1: ponowne kodowanie do %2 obniża jakość</numerusform>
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
        <translation>pusty plik</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>plik Ogg</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>plik RIFF</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>surowy strumień AAC</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>strona HTML</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>plik tekstowy</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>znacznik ID3 bez dźwięku</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>plik WAV</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>plik FLAC</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>plik AIFF</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>plik CAF</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>plik Wave64</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>strumień FLAC bez nagłówka</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>plik MP4/M4A</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>plik WMA/ASF</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>plik WavPack</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>plik Monkey&apos;s Audio</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>plik TTA</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>plik DSF</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>plik DSDIFF</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>strumień AC-3</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>plik MP3</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>błąd: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>utworzono katalog „%1”</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>utworzono katalog wyjściowy „%1”</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>zmiksowano z %1 do stereo</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>nie można usunąć pliku źródłowego: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>plik wyjściowy „%1” istnieje i został zachowany; pominięto „%2”</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>istniejące pliki wyjściowe są zastępowane</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>nie zapisano wzmocnienia albumu „%1”, ponieważ w tej serii nie przekonwertowano wszystkich plików albumu: wzmocnienie obliczone z części albumu jest błędne dla całości. Nowe pliki zachowują wzmocnienie ścieżki; aby każdy plik otrzymał wzmocnienie albumu, dodaj do listy wszystkie pliki albumu i przekonwertuj je ponownie %2</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>nie można zapisać wzmocnienia albumu w pliku „%1”, który zachowuje wzmocnienie ścieżki</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>nie można przenieść znaczników; dźwięk jest kompletny</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>Pliki dźwiękowe</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Pliki Wave</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>Pliki CUE</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listy odtwarzania</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>Pliki dźwiękowe MPEG</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Pliki MP3</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>1 plik</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>Pliki do zakodowania</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Plik Wave</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Koduj</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>Rozpoczyna kodowanie plików z listy do MP3</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>&amp;Zakończ po zakodowaniu</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>Brak plików do zakodowania...</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>Jeden plik do zakodowania...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n plik do zakodowania...</numerusform>
            <numerusform>%n pliki do zakodowania...</numerusform>
            <numerusform>%n plików do zakodowania...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>Plik %1 jest teraz kodowany!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>&amp;Otwórz katalog wyjściowy po zakodowaniu</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>Odtwórz &amp;dźwięk po zakodowaniu</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>Brak plików do zakodowania!</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>Czy zatrzymać kodowanie teraz, czy po zakończeniu bieżącego pliku?</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>Kodowanie zakończone</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Wystąpił błąd podczas kodowania „%1”!</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Zakodowano jeden plik w czasie %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>Zakodowano %n plik w czasie %2</numerusform>
            <numerusform>Zakodowano %n pliki w czasie %2</numerusform>
            <numerusform>Zakodowano %n plików w czasie %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>Nie można zakodować jednego pliku – prawdopodobnie ma nieprawidłowy format lub jest używany przez inny program.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>Nie można zakodować %n pliku – prawdopodobnie ma nieprawidłowy format lub jest używany przez inny program.</numerusform>
            <numerusform>Nie można zakodować %n plików – prawdopodobnie mają nieprawidłowy format lub są używane przez inny program.</numerusform>
            <numerusform>Nie można zakodować %n plików – prawdopodobnie mają nieprawidłowy format lub są używane przez inny program.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>Zakończono kodowanie</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Dziennik Tolvane</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>Pliki do zdekodowania</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Plik MP3</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>D&amp;ekoduj</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Rozpoczyna dekodowanie plików z listy do WAV</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>&amp;Zakończ po zdekodowaniu</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>Brak plików do zdekodowania...</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>Jeden plik do zdekodowania...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n plik do zdekodowania...</numerusform>
            <numerusform>%n pliki do zdekodowania...</numerusform>
            <numerusform>%n plików do zdekodowania...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>Plik %1 jest teraz dekodowany!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>&amp;Otwórz katalog wyjściowy po zdekodowaniu</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>Odtwórz &amp;dźwięk po zdekodowaniu</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>Brak plików do zdekodowania!</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>Czy zatrzymać dekodowanie teraz, czy po zakończeniu bieżącego pliku?</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>Dekodowanie zakończone</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Wystąpił błąd podczas dekodowania „%1”!</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Zdekodowano jeden plik w czasie %1</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>Zdekodowano %n plik w czasie %2</numerusform>
            <numerusform>Zdekodowano %n pliki w czasie %2</numerusform>
            <numerusform>Zdekodowano %n plików w czasie %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>Nie można zdekodować jednego pliku – prawdopodobnie ma nieprawidłowy format lub jest używany przez inny program.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>Nie można zdekodować %n pliku – prawdopodobnie ma nieprawidłowy format lub jest używany przez inny program.</numerusform>
            <numerusform>Nie można zdekodować %n plików – prawdopodobnie mają nieprawidłowy format lub są używane przez inny program.</numerusform>
            <numerusform>Nie można zdekodować %n plików – prawdopodobnie mają nieprawidłowy format lub są używane przez inny program.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>Zakończono dekodowanie</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>Dziennik Mirrosk</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Przerwij</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>P&amp;onów</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignoruj</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Wszystkie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ni&amp;e dla wszystkich</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Tak dla ws&amp;zystkich</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>Błąd tworzenia procesu: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Błąd odczytu potoku STDERR: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>Błąd odczytu potoku STDOUT: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>Błąd tworzenia potoku: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>Nie dodano plików</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>Dziennik</translation>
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
        <translation>Raport o błędzie</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Dodaj katalog</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Dodaje pliki do listy</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>Usuwa zaznaczone pliki z listy</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>Usuwa wszystkie pozycje z listy</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>Otwiera okno opcji</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>Otwiera menu pomocy</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>Oczekiwanie na start:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Pozostały czas:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Postęp serii</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Dodaj ka&amp;talog...</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>Zawsze &amp;na wierzchu</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Spis treści...</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Często zadawane pytania (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> w internecie</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — ok. 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>Najlepsza jakość, największe pliki</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — ok. 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>Bardzo wysoka jakość, do słuchania w domu i w ciszy</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — ok. 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>Nieodróżnialna od oryginału dla większości muzyki; zalecenie LAME</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — ok. 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — ok. 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>Prawie nieodróżnialna od oryginału, do słuchania w podróży</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — ok. 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>Do słuchania w podróży</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — ok. 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>Akceptowalna jakość, do słuchania w podróży</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — mniejsze pliki</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>Niższa jakość; LAME nie zaleca jej do muzyki</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — jeszcze mniejsze</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — najmniejsze</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>Najmniejsze pliki, najniższa jakość</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>Wybierz katalog wyjściowy</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Ten sam co katalog źródłowy</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>&amp;Wybierz katalog</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Katalog wyjściowy</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Przeglądaj w poszukiwaniu katalogu</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>Zachowaj &amp;katalogi źródłowe</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>Dodany lub upuszczony katalog jest kopiowany do katalogu wyjściowego wraz z podkatalogami; pliki dodane pojedynczo trafiają bezpośrednio do niego</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Przepływność</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>&amp;Stała przepływność</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>Przepływność w kbit/s</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>niska jakość</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>mały plik</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>dobra jakość</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>duży plik</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>&amp;Zmienna przepływność (jakość)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Jakość:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Tryb kanałów:</translation>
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
        <translation>Wymuszone Joint Stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>&amp;Usuń plik źródłowy po przetworzeniu</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>&amp;Liczba plików naraz:</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>&amp;Gdy plik wyjściowy istnieje:</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>„Pomiń” zachowuje istniejący plik i pomija jego źródło w tej konwersji; „Zastąp” nadpisuje go bez pytania</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Nazwy:</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>Nadaje nowym plikom nazwy według znaczników: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; znak / tworzy katalog. Puste: każdy plik zachowuje swoją nazwę</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Wzorzec nazw</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>Zapisuj znaczniki &amp;ReplayGain</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>Każdy plik MP3 otrzymuje wzmocnienie głośności i szczyt swojej ścieżki oraz swojego albumu: album to pliki jednego katalogu o wspólnym znaczniku albumu lub ścieżki z pliku CUE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>Każdy plik zachowuje swoją nazwę.</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>Pierwszy plik: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>Nazwy są tworzone przy dodawaniu plików do listy.</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>Bieżąca przepływność: %1 kbit/s</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Wybierz katalog, w którym mają być zapisane zdekodowane pliki WAV:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Strona pomocy</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>odnośnik %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>Nie zainstalowano HHCtrl.OCX!</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>Nie można wczytać funkcji HTMLHELP!</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n pliku</numerusform>
            <numerusform>  %1/%n plików</numerusform>
            <numerusform>  %1/%n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  pozostało %1</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 istnieje. Zastąpić? [y]es, [n]o, [a]ll, n[o]ne (tak, nie, wszystkie, żaden): </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2: plik wyjściowy istnieje</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>nie można użyć katalogu wyjściowego „%1”: %2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>z opcją %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Wersja 2.0</translation>
    </message>
</context>
<context>
    <name>TrackFeed</name>
    <message>
        <source>it cannot be read from there</source>
        <translation>nie można go stamtąd odczytać</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>plik kończy się przedwcześnie (brakuje ramek: %1)</translation>
    </message>
</context>
</TS>
