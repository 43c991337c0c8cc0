<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Erreur d’E/S %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>Nous sommes désolés, un problème est survenu&#xa0;:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>Merci de signaler l’erreur à </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Merci.</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>une trame audio est endommagée</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>le fichier se termine au milieu d’une trame audio</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>ses canaux ne peuvent pas être mixés dans un format que LAME encode</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>pas de l’audio que FFmpeg connaît</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>FFmpeg n’a pas de décodeur pour cet audio</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>le fichier ne contient aucun flux audio</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>son décodeur ne peut pas être initialisé</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>le fichier ne contient pas d’audio</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1&#xa0;: %2 (%1 --help affiche les options)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 en échec&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>écrire les nouveaux fichiers dans DIR, créé s’il manque (par défaut&#xa0;: le dossier de sortie des paramètres)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>sous DIR, conserver les sous-dossiers d’un dossier indiqué (Artiste/Album/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>placer chaque nouveau fichier directement dans DIR, quels que soient les paramètres</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>convertir N fichiers à la fois, au plus un par cœur de processeur</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>débit constant de N kbit/s&#xa0;: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>débit variable de qualité N, de 0 (meilleure) à 9 (fichiers les plus petits)</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>écrire le ReplayGain de chaque MP3&#xa0;: gain et crête de sa piste et de son album</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>nommer les nouveaux fichiers d’après leurs étiquettes, par exemple &quot;%artist%/%album%/%track% - %title%&quot; (par défaut&#xa0;: le modèle de nom de la fenêtre&#xa0;; &quot;&quot; conserve le nom de chaque fichier)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>supprimer chaque source une fois sa sortie vérifiée complète</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask, yes ou no&#xa0;: remplacer les sorties existantes (par défaut ask&#xa0;; sans terminal, ask vaut no)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>écrire le journal dans FILE (sans cette option, un lot n’écrit aucun fichier journal)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>n’afficher que les échecs</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>le nom du dossier est vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre de fichiers à partir de 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas l’un des débits de LAME (8 à 320 kbit/s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une qualité de 0 à 9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>«&#xa0;%1&#xa0;» n’est ni ask, ni yes, ni no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>le nom de fichier est vide</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>option inconnue «&#xa0;--%1&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>option inconnue «&#xa0;-%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>--%1 nécessite une valeur (%2)</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>--bitrate et --vbr ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>aucun fichier, dossier ou liste de lecture à convertir</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>des fichiers WAV et d’autres fichiers audio</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>des fichiers MP3</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>Utilisation&#xa0;: %1 --batch [OPTIONS] FICHIER|DOSSIER|LISTE...
Convertit %2 en fichiers %3 avec LAME, sans fenêtre.
Les dossiers sont convertis avec tout leur contenu, les listes de lecture M3U et PLS avec leurs entrées.
Ce qu’aucune option n’indique provient des paramètres du programme, qui restent inchangés.

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
Code de sortie&#xa0;: 0 tous les fichiers convertis, 1 un fichier en échec, 2 erreur d’utilisation, 130 interrompu.
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>avec «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>1 fichier converti</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n fichier converti</numerusform>
            <numerusform>%n fichiers convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>, %n en échec</numerusform>
            <numerusform>, %n en échec</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>Traitement du fichier %1 sur %2&#xa0;: «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>Traitement des fichiers %1 à %2 sur %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>Fichier&#xa0;: %1, avancement&#xa0;: %2&#xa0;%</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>Fichiers&#xa0;: %1, avancement&#xa0;: %2&#xa0;%</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>Le fichier source et le fichier de sortie doivent être différents&#xa0;!</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>La sortie de chaque fichier de la liste existe déjà et est conservée&#xa0;: il n’y a rien à convertir.</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d’écrire un fichier dans le dossier de sortie «&#xa0;%1&#xa0;»&#xa0;: %2. Choisissez un autre dossier dans les options.</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>Arrêté&#xa0;: %1 sur %n fichier converti</numerusform>
            <numerusform>Arrêté&#xa0;: %1 sur %n fichiers convertis</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>%1 échantillons encodés en %2 (CPU&#xa0;: %3) (%4 x)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>le fichier a changé depuis son ajout à la liste&#xa0;; ajoutez-le à nouveau</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>pas un fichier CUE</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>son texte ne respecte pas les règles d’un fichier CUE</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>la piste %1 n’indique aucun fichier</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>la piste %1 commence avant la fin de la piste %2</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>le fichier CUE n’indique aucune piste audio</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>&amp;Afficher la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>Réduire (ce bureau n’a pas de zone de notification)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>Remarque</translation>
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
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Écraser le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Au moins une erreur s’est produite. Voulez-vous afficher le journal&#xa0;?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>Voulez-vous interrompre le décodage et quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>À la fin</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1&#xa0;: aucun écran sur lequel ouvrir une fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)&#xa0;; pour convertir sans fenêtre&#xa0;: %1 --batch FICHIER... (%1 --help affiche les options)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>le fichier n’existe plus</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>pas un fichier WAV</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>pas un fichier WAV (%1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>%1 que le lecteur de LAME ne peut pas ouvrir&#xa0;: le fichier est endommagé ou tronqué</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>pas de l’audio que LAME sait lire</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>pas de l’audio que LAME sait lire (%1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>pas de l’audio MPEG</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>pas de l’audio MPEG (%1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>%1 canaux&#xa0;: LAME en encode un ou deux</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>échantillons de %1 bits&#xa0;: LAME lit de 8 à 32 bits</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>échantillons à virgule flottante de %1 bits&#xa0;: LAME lit 32 ou 64 bits</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>l’en-tête WAV est endommagé&#xa0;: son bloc de format manque, est tronqué ou se trouve après les échantillons</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>pas de l’audio MPEG&#xa0;: ses trames ne couvrent que %1&#xa0;% du fichier</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>audio MPEG dont la fréquence d’échantillonnage passe de %1 à %2 Hz, que LAME ne peut pas décoder en entier</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>une fréquence d’échantillonnage de 0 dans l’en-tête WAV</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>une taille de bloc de 0 dans l’en-tête WAV</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>le fichier WAV ne contient aucun bloc de données</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>l’audio du fichier WAV est codé en %1, que le lecteur de LAME ne sait pas décoder (il le lirait comme du bruit)&#xa0;; convertissez d’abord le fichier avec ffmpeg</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>la source ne contient pas d’audio</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>ses échantillons à virgule flottante contiennent des valeurs infinies ou indéfinies, que LAME transformerait en silence ou en bruit&#xa0;; le fichier n’a pas été converti</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>LAME s’est terminé avec le code %1</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>LAME s’est terminé avec le code %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>LAME a été arrêté par le signal %1</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>LAME s’est terminé avant d’avoir converti quoi que ce soit</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>LAME s’est terminé avant d’avoir converti quoi que ce soit&#xa0;: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>LAME a trouvé le flux MP3 endommagé (problème de flux binaire)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>LAME n’a écrit aucun fichier de sortie</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>le fichier de sortie n’est pas un fichier WAV</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>le fichier de sortie ne contient pas d’audio</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>LAME n’a indiqué aucun nombre de trames, le fichier de sortie ne peut donc pas être vérifié</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>le fichier de sortie contient %1 s des %2 s de la source</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>le fichier de sortie contient %1 s, plus que les %2 s de la source</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>LAME a décodé %1 des %2 trames de la source</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>le fichier de sortie contient %1 des %2 échantillons décodés par LAME</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>le fichier de sortie contient %1 échantillons, plus que les %2 décodés par LAME</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>la source contient %1 s des %2 s annoncées par son en-tête&#xa0;; le fichier de sortie contient tout et a été conservé</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>le flux de la source s’interrompt après %1 s, le fichier a donc été tronqué&#xa0;; le fichier de sortie contient tout et a été conservé</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>le fichier Ogg contient %1 flux à la suite, et LAME ne lit que le premier&#xa0;; convertissez-le d’abord en FLAC, par exemple avec «&#xa0;ffmpeg -i in.ogg out.flac&#xa0;»</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>la source s’interrompt après %1 s (%2)&#xa0;; le fichier de sortie contient tout ce qui précède et a été conservé</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>la source décodée dépasse les %1 s indiquées par son en-tête&#xa0;; le fichier de sortie n’a pas été conservé</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>%1 impossible à décoder&#xa0;: le fichier est endommagé ou tronqué (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>un autre fichier de ce lot est écrit dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>impossible de créer un fichier dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>LAME n’a pas pu écrire le fichier de sortie dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>LAME n’a pas pu écrire le fichier de sortie dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>le fichier converti n’a pas pu être mis en place&#xa0;: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>l’écriture des étiquettes a endommagé le fichier de sortie, qui n’a pas été conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>LAME n’a pas pu être démarré&#xa0;: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>le fichier CUE ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>le fichier audio «&#xa0;%1&#xa0;» indiqué par le fichier CUE est introuvable</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>le fichier CUE place la piste %1 après la fin de «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>les échantillons de «&#xa0;%1&#xa0;» n’ont pas pu être lus jusqu’à la fin de la piste&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>%1 gigabytes</source>
        <translation>%1 gigaoctets</translation>
    </message>
    <message>
        <source>%1 megabytes</source>
        <translation>%1 mégaoctets</translation>
    </message>
    <message>
        <source>%1 kilobytes</source>
        <translation>%1 kilooctets</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>déjà dans la liste</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>pas un fichier que ce programme convertit</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>non ajouté, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>1 introuvable</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n introuvable</numerusform>
            <numerusform>%n introuvables</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>1 déjà dans la liste</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n déjà dans la liste</numerusform>
            <numerusform>%n déjà dans la liste</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>1 fichier d’un autre type</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n fichier d’un autre type</numerusform>
            <numerusform>%n fichiers d’un autre type</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>1 fichier %1</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%n fichier %1</numerusform>
            <numerusform>%n fichiers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>1 fichier non ajouté&#xa0;: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>%n fichier non ajouté&#xa0;: </numerusform>
            <numerusform>%n fichiers non ajoutés&#xa0;: </numerusform>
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
        <translation>1 fichier %1 ajouté&#xa0;: le réencoder en %2 dégrade la qualité</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>%n fichier %1 ajouté&#xa0;: le réencoder en %2 dégrade la qualité</numerusform>
            <numerusform>%n fichiers %1 ajoutés&#xa0;: les réencoder en %2 dégrade la qualité</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>an empty file</source>
        <translation>un fichier vide</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>un fichier Ogg</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>un fichier RIFF</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>un flux AAC brut</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>une page HTML</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>un fichier texte</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>une étiquette ID3 sans audio</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>un fichier WAV</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>un fichier FLAC</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>un fichier AIFF</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>un fichier CAF</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>un fichier Wave64</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>un flux FLAC sans son en-tête</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>un fichier MP4/M4A</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>un fichier WMA/ASF</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>un fichier WavPack</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>un fichier Monkey’s Audio</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>un fichier TTA</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>un fichier DSF</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>un fichier DSDIFF</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>un flux AC-3</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>un fichier MP3</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>en échec&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>dossier «&#xa0;%1&#xa0;» créé</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>dossier de sortie «&#xa0;%1&#xa0;» créé</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>mixé de %1 en stéréo</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>le fichier source n’a pas pu être supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>le fichier de sortie «&#xa0;%1&#xa0;» existe et a été conservé&#xa0;; «&#xa0;%2&#xa0;» a été ignoré</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>remplacement des fichiers de sortie existants</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>le gain d’album de «&#xa0;%1&#xa0;» n’a pas été écrit, car tous les fichiers de l’album n’ont pas été convertis dans ce lot&#xa0;: un gain calculé sur une partie d’un album est faux pour l’album entier. Ses nouveaux fichiers gardent leur gain de piste&#xa0;; pour donner à chaque fichier le gain de l’album, ajoutez tous les fichiers de l’album à la liste et convertissez-les à nouveau %2</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>le gain d’album n’a pas pu être écrit dans «&#xa0;%1&#xa0;», qui garde son gain de piste</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>les étiquettes n’ont pas pu être reprises&#xa0;; l’audio est intact</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Fichiers Wave</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>Fichiers CUE</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listes de lecture</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>Fichiers audio MPEG</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Fichiers MP3</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>Fichiers à encoder</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Fichier Wave</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Encoder</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>Encode en MP3 les fichiers de la liste</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>&amp;Quitter après l’encodage</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>Aucun fichier à encoder…</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>Un fichier à encoder…</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n fichier à encoder…</numerusform>
            <numerusform>%n fichiers à encoder…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 est en cours d’encodage&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>Ouvrir le dossier de &amp;sortie après l’encodage</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>&amp;Jouer un son après l’encodage</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>Il n’y a aucun fichier à encoder&#xa0;!</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>Voulez-vous arrêter l’encodage maintenant ou à la fin du fichier en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>Encodage terminé</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Une erreur s’est produite lors de l’encodage de «&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Un fichier encodé en %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n fichier encodé en %2</numerusform>
            <numerusform>%n fichiers encodés en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>Un fichier n’a pas pu être encodé&#xa0;: format probablement incorrect, ou fichier utilisé par une autre application.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n fichier n’a pas pu être encodé&#xa0;: format probablement incorrect, ou fichier utilisé par une autre application.</numerusform>
            <numerusform>%n fichiers n’ont pas pu être encodés&#xa0;: format probablement incorrect, ou fichiers utilisés par une autre application.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>Encodage terminé</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Journal de Tolvane</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>Fichiers à décoder</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Fichier MP3</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>&amp;Décoder</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Décode en WAV les fichiers de la liste</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>&amp;Quitter après le décodage</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>Aucun fichier à décoder…</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>Un fichier à décoder…</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n fichier à décoder…</numerusform>
            <numerusform>%n fichiers à décoder…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 est en cours de décodage&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>Ouvrir le dossier de &amp;sortie après le décodage</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>&amp;Jouer un son après le décodage</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>Il n’y a aucun fichier à décoder&#xa0;!</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>Voulez-vous arrêter le décodage maintenant ou à la fin du fichier en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>Décodage terminé</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Une erreur s’est produite lors du décodage de «&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Un fichier décodé en %1</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n fichier décodé en %2</numerusform>
            <numerusform>%n fichiers décodés en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>Un fichier n’a pas pu être décodé&#xa0;: format probablement incorrect, ou fichier utilisé par une autre application.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n fichier n’a pas pu être décodé&#xa0;: format probablement incorrect, ou fichier utilisé par une autre application.</numerusform>
            <numerusform>%n fichiers n’ont pas pu être décodés&#xa0;: format probablement incorrect, ou fichiers utilisés par une autre application.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>Décodage terminé</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>Journal de Mirrosk</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>T&amp;out</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>Erreur lors de la création du processus&#xa0;: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Erreur de lecture du tube STDERR&#xa0;: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>Erreur de lecture du tube STDOUT&#xa0;: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>Erreur lors de la création du tube&#xa0;: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>Fichiers non ajoutés</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>Journal</translation>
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
        <translation>Rapport d’erreur</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Ajouter des fichiers à la liste</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>Retirer de la liste les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>Retirer toutes les entrées de la liste</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>Affiche la boîte de dialogue des options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>Ouvre le menu d’aide</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>En attente du démarrage&#xa0;:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Temps restant&#xa0;:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progression globale</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Ajouter un &amp;dossier…</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Sommaire…</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Foire aux questions (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> sur le Web</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — environ 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>Meilleure qualité, fichiers les plus gros</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — environ 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>Très haute qualité, pour l’écoute à la maison et au calme</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — environ 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>Transparent pour la plupart des musiques&#xa0;; conseillé par LAME</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — environ 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — environ 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>Presque transparent, pour l’écoute en déplacement</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — environ 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>Pour l’écoute en déplacement</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — environ 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>Qualité acceptable, pour l’écoute en déplacement</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — plus petit</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>Qualité inférieure&#xa0;; LAME la déconseille pour la musique</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — encore plus petit</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — le plus petit</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>Fichiers les plus petits, qualité la plus basse</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Même dossier que la source</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>&amp;Choisir un dossier</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Parcourir les dossiers</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>Conserver les &amp;dossiers source</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>Un dossier déposé ou ajouté est reproduit dans le dossier de sortie avec ses sous-dossiers&#xa0;; les fichiers ajoutés seuls y vont directement</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>Débit cons&amp;tant</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>Débit en kbit/s</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>qualité faible</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>petit fichier</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>bonne qualité</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>gros fichier</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>Débit &amp;variable (qualité)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Mode des canaux&#xa0;:</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>Stéréo jointe</translation>
    </message>
    <message>
        <source>Forced Joint Stereo</source>
        <translation>Stéréo jointe forcée</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>&amp;Supprimer le fichier source après traitement</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>&amp;Fichiers convertis à la fois&#xa0;:</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>Si la s&amp;ortie existe&#xa0;:</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>«&#xa0;Ignorer&#xa0;» conserve le fichier existant et exclut sa source du traitement&#xa0;; «&#xa0;Remplacer&#xa0;» l’écrase sans demander</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Noms&#xa0;:</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>Nomme les nouveaux fichiers d’après leurs étiquettes&#xa0;: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%&#xa0;; un / crée un dossier. Vide&#xa0;: chaque fichier garde son propre nom</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Modèle de nom</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>Écrire le &amp;ReplayGain</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>Chaque MP3 reçoit le gain de sonie et la crête de sa piste et de son album&#xa0;: les fichiers d’un même dossier ayant la même étiquette d’album, ou les pistes d’un fichier CUE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>Chaque fichier garde son propre nom.</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>Le premier fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>Les noms sont formés lors de l’ajout des fichiers à la liste.</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>Débit actuel&#xa0;: %1 kbit</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Choisissez le dossier où enregistrer les fichiers WAV décodés&#xa0;:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>lien %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX n’est pas installé&#xa0;!</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>La fonction HTMLHELP n’a pas pu être chargée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n fichier</numerusform>
            <numerusform>  %1/%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  reste %1</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 existe déjà. Le remplacer&#xa0;? [y]es, [n]o, [a]ll, n[o]ne (oui, non, tous, aucun)&#xa0;: </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2&#xa0;: le fichier de sortie existe déjà</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>le dossier de sortie «&#xa0;%1&#xa0;» ne peut pas être utilisé&#xa0;: %2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>avec %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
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
        <translation>le fichier ne peut pas être lu à partir de cet endroit</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>le fichier se termine %1 trames trop tôt</translation>
    </message>
</context>
</TS>
