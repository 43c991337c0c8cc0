<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>Siamo spiacenti, si è verificato un problema:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>Per favore, segnala l&apos;errore a </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Grazie.</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>un frame del suo audio è danneggiato</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>termina a metà di un frame del suo audio</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>i suoi canali non possono essere mixati in un formato che LAME codifica</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>non è audio che FFmpeg riconosce</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>FFmpeg non ha un decodificatore per il suo audio</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>non contiene alcun flusso audio</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>impossibile configurare il suo decodificatore</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>non contiene audio</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2 (%1 --help elenca le opzioni)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 non riuscito: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>scrive i nuovi file in DIR, che viene creata se manca (predefinito: la cartella di destinazione delle impostazioni)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>sotto DIR, mantiene le cartelle contenute in ogni cartella indicata (Artista/Album/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>mette ogni nuovo file direttamente in DIR, indipendentemente dalle impostazioni</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>converte N file alla volta, al massimo uno per core</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>bitrate costante di N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>bitrate variabile di qualità N, da 0 (la migliore) a 9 (file più piccoli)</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>scrive il ReplayGain di ogni MP3: guadagno e picco della traccia e dell&apos;album</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>assegna ai nuovi file un nome in base ai loro tag, come in &quot;%artist%/%album%/%track% - %title%&quot; (predefinito: lo schema dei nomi della finestra; &quot;&quot; lascia a ogni file il proprio nome)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>elimina ogni file di origine dopo aver verificato che il suo file di destinazione è integro</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask, yes o no: sostituire i file di destinazione esistenti (predefinito ask; senza terminale ask equivale a no)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>scrive il registro di esecuzione in FILE (senza questa opzione, un lotto non scrive alcun file di registro)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>mostra solo i file non riusciti</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>il nome della cartella è vuoto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>&quot;%1&quot; non è un numero di file da 1 in su</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>&quot;%1&quot; non è uno dei bitrate di LAME (da 8 a 320 kbit/s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>&quot;%1&quot; non è una qualità da 0 a 9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>&quot;%1&quot; non è ask, yes o no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>il nome del file è vuoto</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>opzione sconosciuta &quot;--%1&quot;</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 non accetta alcun valore</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>opzione sconosciuta &quot;-%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opzione sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>--%1 richiede un valore (%2)</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>non si possono indicare insieme --bitrate e --vbr</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>nessun file, cartella o playlist da convertire</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>file WAV e altri file audio</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>file MP3</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>Uso: %1 --batch [OPZIONI] FILE|CARTELLA|PLAYLIST...
Converte %2 in file %3 con LAME, senza finestra.
Le cartelle vengono convertite con tutto il loro contenuto; le playlist M3U e PLS con le loro voci.
Ciò che nessuna opzione specifica viene preso dalle impostazioni del programma, che restano invariate.

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
Stato di uscita: 0 tutti i file convertiti, 1 almeno un file non riuscito, 2 errore di utilizzo, 130 interrotto.
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>con %1</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>1 file convertito</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n file convertito</numerusform>
            <numerusform>%n file convertiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>, %n non riuscito</numerusform>
            <numerusform>, %n non riusciti</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Avvio in corso...</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>Elaborazione del file %1 di %2: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>Elaborazione dei file da %1 a %2 di %3: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>File corrente: %1, percentuale: %2%</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>File correnti: %1, percentuale: %2%</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>Impossibile trovare il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>Il file di origine e il file di destinazione devono essere diversi!</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>Il file di destinazione di ogni file dell&apos;elenco esiste già e viene mantenuto: non c&apos;è nulla da convertire.</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>Impossibile scrivere file nella cartella di destinazione &quot;%1&quot;: %2. Scegli un&apos;altra cartella nelle Opzioni.</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>Interrotto: convertiti %1 file su %n</numerusform>
            <numerusform>Interrotto: convertiti %1 file su %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>Codificati %1 campioni in %2 (CPU: %3) (%4 x)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>è cambiato da quando è stato aggiunto all&apos;elenco; aggiungilo di nuovo</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>non è un file CUE</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>il suo testo non rispetta le regole dei file CUE</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>la traccia %1 non indica alcun file</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>la traccia %1 inizia prima della fine della traccia %2</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>non indica alcuna traccia audio</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>&amp;Mostra finestra</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>Riduci nel vassoio</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>Riduci a icona (questo desktop non ha un vassoio)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostra finestra</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <extracomment>%1 is the output file&apos;s path</extracomment>
        <translation>Il file &quot;%1&quot; esiste già.<byte value="xd"/>
<byte value="xd"/>
Sei sicuro di volerlo sovrascrivere?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Sovrascrivere il file?</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Si è verificato almeno un errore. Vuoi visualizzare il registro?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>attenzione</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>Vuoi interrompere la conversione e uscire?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Ferma ora</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Alla fine</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: nessun display su cui aprire una finestra (non è impostata né DISPLAY né WAYLAND_DISPLAY); per convertire senza finestra: %1 --batch FILE... (%1 --help elenca le opzioni)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>il file non c&apos;è più</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>non è un file WAV</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>non è un file WAV (%1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>%1 che il lettore di LAME non riesce ad aprire: è danneggiato o troncato</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>non è audio che LAME sa leggere</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>non è audio che LAME sa leggere (%1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>non è audio MPEG</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>non è audio MPEG (%1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>%1 canali: LAME ne codifica uno o due</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>campioni a %1 bit: LAME legge da 8 a 32 bit</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>campioni in virgola mobile a %1 bit: LAME legge 32 o 64 bit</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>l&apos;intestazione WAV è danneggiata: il blocco del formato manca, è troncato o si trova dopo i campioni</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>non è audio MPEG: i suoi frame coprono solo il %1% del file</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>audio MPEG la cui frequenza di campionamento cambia da %1 a %2 Hz, che LAME non può decodificare per intero</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>una frequenza di campionamento pari a 0 nell&apos;intestazione WAV</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>una dimensione di blocco pari a 0 nell&apos;intestazione WAV</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>il file WAV non contiene alcun blocco dati</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>l&apos;audio del file WAV è codificato come %1, che il lettore di LAME non sa decodificare (lo leggerebbe come rumore); convertilo prima con ffmpeg</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>il file di origine non contiene audio</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>i suoi campioni in virgola mobile contengono valori infiniti o non definiti, che LAME trasformerebbe in silenzio o rumore; non è stato convertito</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>LAME è terminato con lo stato %1</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>LAME è terminato con lo stato %1: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>LAME è stato terminato dal segnale %1</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>LAME è terminato prima di convertire qualcosa</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>LAME è terminato prima di convertire qualcosa: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>LAME ha trovato danneggiato il flusso MP3 (problema nel bitstream)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>LAME non ha scritto alcun file di destinazione</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>il file di destinazione non è un file WAV</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>il file di destinazione non contiene audio</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>LAME non ha indicato il numero di frame, quindi il file di destinazione non può essere verificato</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>il file di destinazione contiene %1 s dei %2 s dell&apos;origine</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>il file di destinazione contiene %1 s, più dei %2 s dell&apos;origine</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>LAME ha decodificato %1 dei %2 frame dell&apos;origine</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>il file di destinazione contiene %1 dei %2 campioni decodificati da LAME</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>il file di destinazione contiene %1 campioni, più dei %2 decodificati da LAME</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>l&apos;origine contiene %1 s dei %2 s annunciati dalla sua intestazione; il file di destinazione la contiene tutta ed è stato mantenuto</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>il flusso dell&apos;origine si interrompe dopo %1 s, quindi il file era troncato; il file di destinazione lo contiene tutto ed è stato mantenuto</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>il file Ogg contiene %1 flussi uno dopo l&apos;altro e LAME legge solo il primo; convertilo prima in FLAC, ad esempio con &quot;ffmpeg -i in.ogg out.flac&quot;</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>l&apos;origine si interrompe dopo %1 s (%2); il file di destinazione contiene tutto ciò che precede ed è stato mantenuto</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>l&apos;origine decodificata supera i %1 s indicati dalla sua intestazione; il file di destinazione non è stato mantenuto</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>%1 che non può essere decodificato: è danneggiato o troncato (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>un altro file di questo lotto viene scritto in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>impossibile creare file in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>LAME non è riuscito a scrivere il file di destinazione in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>LAME non è riuscito a scrivere il file di destinazione in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>impossibile spostare il file convertito nella sua posizione: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>la scrittura dei tag ha danneggiato il file di destinazione, che non è stato mantenuto: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>impossibile avviare LAME: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>impossibile leggere il file CUE: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>il file audio &quot;%1&quot; indicato dal file CUE non esiste</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>il file CUE colloca la traccia %1 dopo la fine di &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>impossibile leggere i campioni di &quot;%1&quot; fino alla fine della traccia: %2</translation>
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
        <translation>non trovato</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>già nell&apos;elenco</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>non è un file che questo programma converte</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>non aggiunto, %1: %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>1 non trovato</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n non trovato</numerusform>
            <numerusform>%n non trovati</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>1 già nell&apos;elenco</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n già nell&apos;elenco</numerusform>
            <numerusform>%n già nell&apos;elenco</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>1 file di altro tipo</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n file di altro tipo</numerusform>
            <numerusform>%n file di altro tipo</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>1 file %1</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%n file %1</numerusform>
            <numerusform>%n file %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>1 file non aggiunto: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>%n file non aggiunto: </numerusform>
            <numerusform>%n file non aggiunti: </numerusform>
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
        <translation>1 file %1 aggiunto: ricodificarlo in %2 comporta una perdita di qualità</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>%n file %1 aggiunto: ricodificarlo in %2 comporta una perdita di qualità</numerusform>
            <numerusform>%n file %1 aggiunti: ricodificarli in %2 comporta una perdita di qualità</numerusform>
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
        <translation>un file vuoto</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>un file Ogg</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>un file RIFF</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>un flusso AAC grezzo</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>una pagina HTML</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>un file di testo</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>un tag ID3 senza audio</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>un file WAV</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>un file FLAC</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>un file AIFF</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>un file CAF</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>un file Wave64</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>un flusso FLAC senza intestazione</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>un file MP4/M4A</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>un file WMA/ASF</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>un file WavPack</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>un file Monkey&apos;s Audio</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>un file TTA</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>un file DSF</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>un file DSDIFF</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>un flusso AC-3</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>un file MP3</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>creata la cartella &quot;%1&quot;</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>creata la cartella di destinazione &quot;%1&quot;</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>ridotto da %1 a stereo</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>impossibile eliminare il file di origine: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>il file di destinazione &quot;%1&quot; esiste ed è stato mantenuto; &quot;%2&quot; è stato saltato</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>sostituzione dei file di destinazione esistenti</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>il guadagno dell&apos;album &quot;%1&quot; non è stato scritto, perché non tutti i file dell&apos;album sono stati convertiti in questo lotto: un guadagno calcolato su una parte dell&apos;album è sbagliato per l&apos;intero album. I suoi nuovi file mantengono il guadagno della traccia; per dare a ogni file il guadagno dell&apos;album, aggiungi all&apos;elenco tutti i file dell&apos;album e convertili di nuovo %2</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>impossibile scrivere il guadagno dell&apos;album in &quot;%1&quot;, che mantiene il guadagno della traccia</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>impossibile copiare i tag; l&apos;audio è integro</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>File Wave</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>File CUE</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>File audio MPEG</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>File MP3</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>File da codificare</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>File Wave</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>A&amp;vvia</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>Avvia la codifica in MP3 dei file dell&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>&amp;Esci al termine della codifica</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>Nessun file da codificare...</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>Un file da codificare...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n file da codificare...</numerusform>
            <numerusform>%n file da codificare...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 è in fase di codifica!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>&amp;Apri la cartella di destinazione al termine</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>Ri&amp;produci un suono al termine della codifica</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>Non ci sono file da codificare!</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>Vuoi interrompere la codifica ora o al termine del file in elaborazione?</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>Codifica completata</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Si è verificato un errore durante la codifica di &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Un file codificato in %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n file codificato in %2</numerusform>
            <numerusform>%n file codificati in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>Impossibile codificare un file: probabilmente il formato è errato o è in uso da parte di un&apos;altra applicazione.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>Impossibile codificare %n file: probabilmente il formato è errato o è in uso da parte di un&apos;altra applicazione.</numerusform>
            <numerusform>Impossibile codificare %n file: probabilmente il formato è errato o sono in uso da parte di un&apos;altra applicazione.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>Codifica completata</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Registro di Tolvane</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>File da decodificare</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>File MP3</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>A&amp;vvia</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Avvia la decodifica in WAV dei file dell&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>&amp;Esci al termine della decodifica</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>Nessun file da decodificare...</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>Un file da decodificare...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n file da decodificare...</numerusform>
            <numerusform>%n file da decodificare...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 è in fase di decodifica!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>&amp;Apri la cartella di destinazione al termine</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>Ri&amp;produci un suono al termine della decodifica</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>Non ci sono file da decodificare!</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>Vuoi interrompere la decodifica ora o al termine del file in elaborazione?</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>Decodifica completata</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Si è verificato un errore durante la decodifica di &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Un file decodificato in %1</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n file decodificato in %2</numerusform>
            <numerusform>%n file decodificati in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>Impossibile decodificare un file: probabilmente il formato è errato o è in uso da parte di un&apos;altra applicazione.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>Impossibile decodificare %n file: probabilmente il formato è errato o è in uso da parte di un&apos;altra applicazione.</numerusform>
            <numerusform>Impossibile decodificare %n file: probabilmente il formato è errato o sono in uso da parte di un&apos;altra applicazione.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>Decodifica completata</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>Registro di Mirrosk</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrompi</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnora</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tutti</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sì &amp;a tutti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>Errore nella creazione del processo: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Errore nella lettura della pipe STDERR: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>Errore nella lettura della pipe STDOUT: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>Errore nella creazione della pipe: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>File non aggiunti</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>Registro di esecuzione</translation>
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
        <translation>Segnalazione errore</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Aggiungi una cartella</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Aggiungi file all&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>Rimuovi dall&apos;elenco i file selezionati</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>Rimuovi tutte le voci dall&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>Mostra la finestra delle opzioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>Apre il menu dell&apos;aiuto</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>In attesa dell&apos;avvio:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Tempo restante:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Avanzamento del lotto</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Aggiungi &amp;cartella...</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Sommario...</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Domande frequenti (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Supporto tecnico</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> sul web</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — circa 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>Qualità massima, file più grandi</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — circa 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>Qualità molto alta, per l&apos;ascolto attento in casa</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — circa 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>Trasparente quasi sempre; consigliato da LAME</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — circa 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — circa 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>Quasi trasparente, per l&apos;ascolto in movimento</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — circa 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>Per l&apos;ascolto in movimento</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — circa 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>Qualità accettabile, per l&apos;ascolto in movimento</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — più piccolo</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>Qualità bassa; LAME la sconsiglia per la musica</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — ancora più piccolo</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — il più piccolo</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>File più piccoli, qualità più bassa</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Stessa cartella dell&apos;origine</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>S&amp;cegli cartella</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Sfoglia cartelle</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>&amp;Mantieni le cartelle di origine</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>Una cartella trascinata o aggiunta viene riprodotta nella cartella di destinazione con le sue sottocartelle; i file aggiunti singolarmente vanno direttamente in essa</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>Bitrate cos&amp;tante</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>Bitrate in kbit/s</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>qualità bassa</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>file piccolo</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>qualità alta</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>file grande</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>Bitrate &amp;variabile (qualità)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualità:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Modo canali:</translation>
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
        <translation>Joint Stereo forzato</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>&amp;Elimina il file di origine dopo l&apos;elaborazione</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>&amp;File alla volta:</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>Se la &amp;destinazione esiste:</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>Salta mantiene il file esistente ed esclude la sua origine dall&apos;esecuzione; Sostituisci lo sovrascrive senza chiedere</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Nomi:</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>Assegna ai nuovi file un nome in base ai loro tag: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; una / crea una cartella. Vuoto: ogni file mantiene il proprio nome</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Schema dei nomi</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>Scrivi i tag &amp;ReplayGain</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>Ogni MP3 riceve il guadagno di volume e il picco della sua traccia e quelli del suo album: i file di una cartella con lo stesso tag album, o le tracce di un file CUE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>Ogni file mantiene il proprio nome.</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>Il primo file: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>I nomi si creano quando si aggiungono i file.</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>Bitrate attuale: %1 kbit</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Scegli la cartella in cui salvare i file convertiti:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina dell&apos;aiuto</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>collegamento %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX non è installato!<byte value="xd"/> Impossibile visualizzare HTMLHELP!</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>Impossibile caricare la funzione HTMLHELP!</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n file</numerusform>
            <numerusform>  %1/%n file</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  %1 rimanenti</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 esiste già. Sostituirlo? [y]es, [n]o, [a]ll, n[o]ne (sì, no, tutti, nessuno): </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2: il file di destinazione esiste</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>impossibile usare la cartella di destinazione &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>con %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Versione 2.0</translation>
    </message>
</context>
<context>
    <name>TrackFeed</name>
    <message>
        <source>it cannot be read from there</source>
        <translation>non può essere letto da lì</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>il file termina con %1 frame di anticipo</translation>
    </message>
</context>
</TS>
