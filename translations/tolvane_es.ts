<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>Lamentamos informarle de que se ha producido un problema:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>Por favor, comunique el error a </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Gracias.</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>una trama de su audio está dañada</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>termina en mitad de una trama de su audio</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>sus canales no se pueden mezclar a un formato que LAME codifique</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>no es audio que FFmpeg reconozca</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>FFmpeg no tiene ningún decodificador para su audio</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>no contiene ningún flujo de audio</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>no se puede configurar su decodificador</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>no contiene audio</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2 (%1 --help muestra las opciones)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falló: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>escribe los archivos nuevos en DIR, que se crea si no existe (predeterminado: la carpeta de salida de la configuración)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>dentro de DIR, conserva las carpetas que contiene cada carpeta indicada (Artista/Álbum/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>pone cada archivo nuevo directamente en DIR, independientemente de la configuración</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>convierte N archivos a la vez, como máximo uno por núcleo</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>tasa de bits constante de N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>tasa de bits variable de calidad N, de 0 (la mejor) a 9 (archivos más pequeños)</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>escribe la ReplayGain de cada MP3: la ganancia y el pico de su pista y de su álbum</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>nombra los archivos nuevos a partir de sus etiquetas, como en &quot;%artist%/%album%/%track% - %title%&quot; (predeterminado: el patrón de nombres de la ventana; &quot;&quot; conserva el nombre de cada archivo)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>elimina cada archivo de origen una vez comprobado que su salida está completa</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask, yes o no: reemplazar las salidas que ya existen (predeterminado ask; sin terminal, ask equivale a no)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>escribe el registro de ejecución en FILE (sin esta opción, un lote no escribe ningún archivo de registro)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>muestra solo los fallos</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>muestra esta ayuda y sale</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>muestra la versión y sale</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>el nombre de la carpeta está vacío</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>&quot;%1&quot; no es un número de archivos igual o mayor que 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>&quot;%1&quot; no es una de las tasas de bits de LAME (de 8 a 320 kbit/s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>&quot;%1&quot; no es una calidad de 0 a 9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>&quot;%1&quot; no es ask, yes ni no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>el nombre del archivo está vacío</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>opción desconocida &quot;--%1&quot;</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>opción desconocida &quot;-%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>--%1 necesita un valor (%2)</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>no se pueden indicar --bitrate y --vbr a la vez</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>no hay archivos, carpetas ni listas de reproducción que convertir</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>archivos WAV y otros archivos de sonido</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>archivos MP3</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>Uso: %1 --batch [OPCIONES] ARCHIVO|CARPETA|LISTA...
Convierte %2 en archivos %3 con LAME, sin ventana.
Las carpetas se convierten con todo lo que contienen; las listas de reproducción M3U y PLS, con sus entradas.
Lo que no indica ninguna opción se toma de la configuración del programa, que no se modifica.

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
Estado de salida: 0 todos los archivos convertidos, 1 falló algún archivo, 2 error de uso, 130 interrumpido.
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>con %1</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>1 archivo convertido</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n archivo convertido</numerusform>
            <numerusform>%n archivos convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>, %n fallido</numerusform>
            <numerusform>, %n fallidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>Procesando el archivo %1 de %2: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>Procesando los archivos %1 a %2 de %3: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>Archivo actual: %1, porcentaje: %2%</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>Archivos actuales: %1, porcentaje: %2%</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>No se ha encontrado el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>¡El archivo de entrada y el de salida deben ser distintos!</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>La salida de cada archivo de la lista ya existe y se conserva: no hay nada que convertir.</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>No se puede escribir ningún archivo en la carpeta de salida &quot;%1&quot;: %2. Elija otra carpeta en las Opciones.</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>Detenido: %1 de %n archivo convertido</numerusform>
            <numerusform>Detenido: %1 de %n archivos convertidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>Codificadas %1 muestras en %2 (CPU: %3) (%4 x)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>ha cambiado desde que se añadió a la lista; vuelva a añadirlo</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>no es una hoja CUE</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>su texto no sigue las reglas de las hojas CUE</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>la pista %1 no indica ningún archivo</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>la pista %1 empieza antes de que termine la pista %2</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>no indica ninguna pista de audio</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>&amp;Mostrar ventana</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>Minimizar (este escritorio no tiene bandeja)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostrar ventana</translation>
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
        <translation>Información</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <extracomment>%1 is the output file&apos;s path</extracomment>
        <translation>El archivo &quot;%1&quot; ya existe.<byte value="xd"/>
<byte value="xd"/>
¿Seguro que desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>¿Sobrescribir el archivo?</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Se ha producido al menos un error. ¿Desea ver el registro?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>¿Desea interrumpir la conversión y salir?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Detener ya</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Al terminar</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: no hay ninguna pantalla en la que abrir una ventana (no está definida ni DISPLAY ni WAYLAND_DISPLAY); para convertir sin ventana: %1 --batch ARCHIVO... (%1 --help muestra las opciones)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>el archivo ya no existe</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>no es un archivo WAV</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>no es un archivo WAV (%1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>%1 que el lector de LAME no puede abrir: está dañado o truncado</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>no es audio que LAME pueda leer</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>no es audio que LAME pueda leer (%1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>no es audio MPEG</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>no es audio MPEG (%1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>%1 canales: LAME codifica uno o dos</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>muestras de %1 bits: LAME lee de 8 a 32 bits</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>muestras de coma flotante de %1 bits: LAME lee 32 o 64 bits</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>la cabecera WAV está dañada: su bloque de formato falta, está truncado o aparece después de las muestras</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>no es audio MPEG: sus tramas solo cubren el %1% del archivo</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>audio MPEG cuya frecuencia de muestreo cambia de %1 a %2 Hz, que LAME no puede decodificar entero</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>una frecuencia de muestreo de 0 en la cabecera WAV</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>un tamaño de bloque de 0 en la cabecera WAV</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>el archivo WAV no contiene ningún bloque de datos</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>el audio del archivo WAV está codificado como %1, que el lector de LAME no puede decodificar (lo leería como ruido); conviértalo antes con ffmpeg</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>el origen no contiene audio</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>sus muestras de coma flotante incluyen valores infinitos o indefinidos, que LAME convertiría en silencio o ruido; no se ha convertido</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>LAME terminó con el estado %1</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>LAME terminó con el estado %1: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>LAME fue terminado por la señal %1</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>LAME terminó antes de convertir nada</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>LAME terminó antes de convertir nada: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>LAME encontró dañado el flujo MP3 (problema en el flujo de bits)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>LAME no escribió ninguna salida</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>la salida no es un archivo WAV</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>la salida no contiene audio</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>LAME no indicó el número de tramas, así que no se puede comprobar la salida</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>la salida contiene %1 s de los %2 s del origen</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>la salida contiene %1 s, más que los %2 s del origen</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>LAME decodificó %1 de las %2 tramas del origen</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>la salida contiene %1 de las %2 muestras que decodificó LAME</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>la salida contiene %1 muestras, más que las %2 que decodificó LAME</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>el origen contiene %1 s de los %2 s que anuncia su cabecera; la salida lo contiene todo y se ha conservado</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>el flujo del origen se interrumpe a los %1 s, así que el archivo estaba truncado; la salida lo contiene todo y se ha conservado</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>el archivo Ogg contiene %1 flujos uno tras otro y LAME solo lee el primero; conviértalo antes a FLAC, por ejemplo con &quot;ffmpeg -i in.ogg out.flac&quot;</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>el origen se interrumpe a los %1 s (%2); la salida contiene todo lo anterior y se ha conservado</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>el origen decodificado dura más de los %1 s que indica su cabecera; la salida no se ha conservado</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>%1 que no se puede decodificar: está dañado o truncado (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>otro archivo de este lote se escribe en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>no se puede crear ningún archivo en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>LAME no pudo escribir la salida en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>LAME no pudo escribir la salida en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>no se pudo colocar el archivo convertido en su sitio: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>al escribir las etiquetas se dañó la salida, que no se ha conservado: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>no se pudo iniciar LAME: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>no se puede leer la hoja CUE: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>no existe el archivo de audio &quot;%1&quot; que indica la hoja CUE</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>la hoja CUE sitúa la pista %1 después del final de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>no se pudieron leer las muestras de &quot;%1&quot; hasta el final de la pista: %2</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>%1 gigabytes</source>
        <translation>%1 gigabytes</translation>
    </message>
    <message>
        <source>%1 megabytes</source>
        <translation>%1 megabytes</translation>
    </message>
    <message>
        <source>%1 kilobytes</source>
        <translation>%1 kilobytes</translation>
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
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>ya está en la lista</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>no es un archivo que este programa convierta</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>no añadido, %1: %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>1 no encontrado</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n no encontrado</numerusform>
            <numerusform>%n no encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>1 ya en la lista</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n ya en la lista</numerusform>
            <numerusform>%n ya en la lista</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>1 archivo de otro tipo</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n archivo de otro tipo</numerusform>
            <numerusform>%n archivos de otro tipo</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>1 archivo %1</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%n archivo %1</numerusform>
            <numerusform>%n archivos %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>1 archivo no añadido: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>%n archivo no añadido: </numerusform>
            <numerusform>%n archivos no añadidos: </numerusform>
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
        <translation>1 archivo %1 añadido: volver a codificarlo como %2 pierde calidad</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>%n archivo %1 añadido: volver a codificarlo como %2 pierde calidad</numerusform>
            <numerusform>%n archivos %1 añadidos: volver a codificarlos como %2 pierde calidad</numerusform>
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
        <translation>un archivo vacío</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>un archivo Ogg</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>un archivo RIFF</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>un flujo AAC sin contenedor</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>una página HTML</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>un archivo de texto</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>una etiqueta ID3 sin audio</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>un archivo WAV</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>un archivo FLAC</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>un archivo AIFF</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>un archivo CAF</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>un archivo Wave64</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>un flujo FLAC sin su cabecera</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>un archivo MP4/M4A</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>un archivo WMA/ASF</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>un archivo WavPack</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>un archivo Monkey&apos;s Audio</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>un archivo TTA</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>un archivo DSF</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>un archivo DSDIFF</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>un flujo AC-3</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>un archivo MP3</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>falló: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>se ha creado la carpeta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>se ha creado la carpeta de salida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>mezclado de %1 a estéreo</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>no se pudo eliminar el archivo de origen: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>la salida &quot;%1&quot; ya existe y se ha conservado; se ha omitido &quot;%2&quot;</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>se reemplazan las salidas que ya existen</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>no se ha escrito la ganancia de álbum de &quot;%1&quot;, porque no todos los archivos del álbum se han convertido en este lote: una ganancia calculada con parte de un álbum es incorrecta para el álbum entero. Sus archivos nuevos conservan su ganancia de pista; para dar a todos los archivos la ganancia del álbum, añada a la lista todos los archivos del álbum y vuelva a convertirlos %2</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>no se pudo escribir la ganancia de álbum en &quot;%1&quot;, que conserva su ganancia de pista</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>no se pudieron copiar las etiquetas; el audio está completo</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>Archivos de audio</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Archivos Wave</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>Hojas CUE</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>Archivos de audio MPEG</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Archivos MP3</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>Archivos para codificar</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Archivo Wave</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>Comienza a codificar en MP3 los archivos de la lista</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>&amp;Salir al terminar de codificar</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>No hay archivos para codificar...</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>Un archivo para codificar...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n archivo para codificar...</numerusform>
            <numerusform>%n archivos para codificar...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>¡%1 se está codificando ahora!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>Abrir la car&amp;peta de salida al terminar</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>Reproducir un &amp;sonido al terminar de codificar</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>¡No hay archivos para codificar!</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>¿Desea detener la codificación ahora o cuando termine el archivo que se está procesando?</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>¡Se ha producido un error al intentar codificar &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Un archivo codificado en %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n archivo codificado en %2</numerusform>
            <numerusform>%n archivos codificados en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>No se pudo codificar un archivo; probablemente tiene un formato incorrecto o lo está usando otra aplicación.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>No se pudo codificar %n archivo; probablemente tiene un formato incorrecto o lo está usando otra aplicación.</numerusform>
            <numerusform>No se pudieron codificar %n archivos; probablemente tienen un formato incorrecto o los está usando otra aplicación.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>Codificación terminada</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Registro de Tolvane</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>Archivos para decodificar</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Archivo MP3</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Comienza a decodificar en WAV los archivos de la lista</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>&amp;Salir al terminar de decodificar</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>No hay archivos para decodificar...</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>Un archivo para decodificar...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n archivo para decodificar...</numerusform>
            <numerusform>%n archivos para decodificar...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>¡%1 se está decodificando ahora!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>Abrir la car&amp;peta de salida al terminar</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>Reproducir un &amp;sonido al terminar de decodificar</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>¡No hay archivos para decodificar!</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>¿Desea detener la decodificación ahora o cuando termine el archivo que se está procesando?</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>¡Se ha producido un error al intentar decodificar &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Un archivo decodificado en %1</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n archivo decodificado en %2</numerusform>
            <numerusform>%n archivos decodificados en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>No se pudo decodificar un archivo; probablemente tiene un formato incorrecto o lo está usando otra aplicación.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>No se pudo decodificar %n archivo; probablemente tiene un formato incorrecto o lo está usando otra aplicación.</numerusform>
            <numerusform>No se pudieron decodificar %n archivos; probablemente tienen un formato incorrecto o los está usando otra aplicación.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>Decodificación terminada</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>Registro de Mirrosk</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrumpir</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorar</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todo</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>Error al crear el proceso: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Error al leer la tubería STDERR: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>Error al leer la tubería STDOUT: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>Error al crear la tubería: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>Archivos no añadidos</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>Registro de ejecución</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Error Report</source>
        <translation>Informe de error</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Añadir una carpeta</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Añadir archivos a la lista</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>Quitar de la lista los archivos seleccionados</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>Quitar todas las entradas de la lista</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>Muestra el diálogo de opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>Abre el menú de ayuda</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>Esperando el inicio:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progreso del lote</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Añadir &amp;carpeta...</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>Siempre &amp;encima</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Contenido...</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Preguntas frecuentes (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Asistencia técnica</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> en la web</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — unos 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>La mejor calidad, archivos más grandes</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — unos 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>Calidad muy alta, para escucha atenta en casa</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — unos 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>Transparente casi siempre; lo recomienda LAME</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — unos 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — unos 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>Casi transparente, para uso portátil</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — unos 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>Para uso portátil</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — unos 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>Calidad aceptable, para uso portátil</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — más pequeño</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>Calidad baja; LAME no la aconseja para música</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — aún más pequeño</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — el más pequeño</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>Archivos más pequeños, calidad más baja</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Misma carpeta que el origen</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>&amp;Elegir carpeta</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Examinar carpetas</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>&amp;Conservar las carpetas de origen</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>Una carpeta soltada o añadida se reproduce en la carpeta de salida con sus subcarpetas; los archivos añadidos por separado van directamente a ella</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>Tasa de bits cons&amp;tante</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>Tasa de bits en kbit/s</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>calidad baja</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>menor tamaño</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>calidad alta</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>mayor tamaño</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>Tasa de bits &amp;variable (calidad)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>Cali&amp;dad:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Modo de canal:</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>Joint Stereo</translation>
    </message>
    <message>
        <source>Forced Joint Stereo</source>
        <translation>Joint Stereo forzado</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>E&amp;liminar el archivo de origen tras procesarlo</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>&amp;Archivos a la vez:</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>Si la salida ya e&amp;xiste:</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>Omitir conserva el archivo existente y deja su origen fuera de la ejecución; Reemplazar lo sobrescribe sin preguntar</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Nombres:</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>Nombra los archivos nuevos a partir de sus etiquetas: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; una / crea una carpeta. Vacío: cada archivo conserva su propio nombre</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Patrón de nombres</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>Escribir etiquetas &amp;ReplayGain</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>Cada MP3 recibe la ganancia de sonoridad y el pico de su pista y los de su álbum: los archivos de una carpeta que comparten la etiqueta de álbum, o las pistas de una hoja CUE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>Cada archivo conserva su propio nombre.</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>El primer archivo: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>Los nombres se crean al añadir los archivos.</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>Tasa de bits actual: %1 kbit</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Elija la carpeta donde guardar los archivos convertidos:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>enlace %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>¡HHCtrl.OCX no está instalado!<byte value="xd"/> ¡No se puede mostrar HTMLHELP!</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>¡No se puede cargar la función HTMLHELP!</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n archivo</numerusform>
            <numerusform>  %1/%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  quedan %1</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 ya existe. ¿Reemplazarlo? [y]es, [n]o, [a]ll, n[o]ne (sí, no, todos, ninguno): </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2: la salida ya existe</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>no se puede usar la carpeta de salida &quot;%1&quot;: %2</translation>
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
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Versión 2.0</translation>
    </message>
</context>
<context>
    <name>TrackFeed</name>
    <message>
        <source>it cannot be read from there</source>
        <translation>no se puede leer desde ahí</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>el archivo termina %1 tramas antes de lo previsto</translation>
    </message>
</context>
</TS>
