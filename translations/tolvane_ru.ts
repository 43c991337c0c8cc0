<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>К сожалению, возникла проблема:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>Пожалуйста, сообщите об ошибке по адресу </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Спасибо.</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>повреждён один из его аудиокадров</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>он обрывается посреди аудиокадра</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>его каналы невозможно свести к тем, что кодирует LAME</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>FFmpeg не распознаёт в нём аудио</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>в FFmpeg нет декодера для его аудио</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>в нём нет аудиопотока</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>не удаётся настроить его декодер</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>в нём нет аудиоданных</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2 (список параметров: %1 --help)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 — сбой: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>записывать новые файлы в DIR, создав её при отсутствии (по умолчанию: папка назначения из настроек)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>внутри DIR сохранять вложенные папки указанной папки (Исполнитель/Альбом/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>помещать каждый новый файл прямо в DIR, что бы ни было указано в настройках</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>преобразовывать N файлов одновременно, не более одного на ядро</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>постоянный битрейт N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>переменный битрейт с качеством N, от 0 (лучшее) до 9 (наименьший размер)</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>записывать в каждый MP3 данные ReplayGain: усиление и пик трека и альбома</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>называть новые файлы по их тегам, например &quot;%artist%/%album%/%track% - %title%&quot; (по умолчанию: шаблон имён из окна; &quot;&quot; сохраняет каждому файлу его имя)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>удалять каждый исходный файл, как только его выходной файл проверен и признан целым</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask, yes или no: заменять существующие выходные файлы (по умолчанию ask; без терминала ask означает no)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>записывать журнал выполнения в FILE (без этого параметра пакетный режим не пишет журнал)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>выводить только ошибки</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>не указано имя папки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>«%1» — не число файлов от 1 и больше</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>«%1» — не один из битрейтов LAME (от 8 до 320 kbit/s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>«%1» — не качество от 0 до 9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>«%1» — не ask, yes или no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>не указано имя файла</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>неизвестный параметр «--%1»</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 не принимает значения</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>неизвестный параметр «-%1»</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>для --%1 нужно значение (%2)</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>--bitrate и --vbr нельзя указывать вместе</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>нет файлов, папок или списков воспроизведения для преобразования</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>WAV и другие звуковые файлы</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>файлы MP3</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>Использование: %1 --batch [ПАРАМЕТРЫ] ФАЙЛ|ПАПКА|СПИСОК...
Преобразует %2 в файлы %3 с помощью LAME, без окна.
Папки преобразуются со всем содержимым; списки воспроизведения M3U и PLS — по их записям.
Всё, что не задано параметрами, берётся из настроек программы, которые остаются без изменений.

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
Код завершения: 0 — все файлы преобразованы, 1 — ошибка в одном из файлов, 2 — ошибка в параметрах, 130 — прервано.
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>Спрашивать</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропускать</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменять</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>с настройкой «%1»</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>1 файл преобразован</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n файл преобразован</numerusform>
            <numerusform>%n файла преобразовано</numerusform>
            <numerusform>%n файлов преобразовано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>, %n сбой</numerusform>
            <numerusform>, %n сбоя</numerusform>
            <numerusform>, %n сбоев</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>Обработка файла %1 из %2: «%3»</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>Обработка файлов с %1 по %2 из %3: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>Файл: %1, готово: %2%</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>Файлы: %1, готово: %2%</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>Файл «%1» не найден.</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>Исходный и выходной файлы должны различаться!</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>Выходные файлы для всех файлов списка уже существуют и сохраняются: преобразовывать нечего.</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>В папку назначения «%1» невозможно записать файлы: %2. Выберите другую папку в параметрах.</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>Остановлено: преобразовано %1 из %n файла</numerusform>
            <numerusform>Остановлено: преобразовано %1 из %n файлов</numerusform>
            <numerusform>Остановлено: преобразовано %1 из %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>Закодировано сэмплов: %1 за %2 (ЦП: %3) (%4 x)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>файл изменился после добавления в список; добавьте его снова</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>это не CUE-файл</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>его текст не соответствует правилам формата CUE</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>для трека %1 не указан файл</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>трек %1 начинается до окончания трека %2</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>в нём не указаны аудиотреки</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>&amp;Показать окно</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>Свернуть в системный лоток</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>Свернуть (в этой среде нет системного лотка)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Показать окно</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <extracomment>%1 is the output file&apos;s path</extracomment>
        <translation>Файл «%1» уже существует.<byte value="xd"/>
<byte value="xd"/>
Перезаписать его?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Перезаписать файл?</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Произошла по меньшей мере одна ошибка. Показать журнал?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>Прервать декодирование и выйти?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>После файла</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: нет дисплея, на котором можно открыть окно (не задана ни DISPLAY, ни WAYLAND_DISPLAY); для преобразования без окна: %1 --batch ФАЙЛ... (список параметров: %1 --help)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>файл больше не существует</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл невозможно прочитать</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>это не файл WAV</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>это не файл WAV (%1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>%1, который модуль чтения LAME не может открыть: файл повреждён или обрезан</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>это не аудио, которое читает LAME</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>это не аудио, которое читает LAME (%1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>это не аудио MPEG</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>это не аудио MPEG (%1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>каналов: %1, а LAME кодирует один или два</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>%1-битные сэмплы: LAME читает от 8 до 32 бит</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>%1-битные сэмплы с плавающей запятой: LAME читает 32 или 64 бита</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>заголовок WAV повреждён: блок формата отсутствует, обрезан или стоит после сэмплов</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>это не аудио MPEG: его кадры занимают лишь %1% файла</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>аудио MPEG, частота дискретизации которого меняется с %1 на %2 Гц; LAME не может декодировать его целиком</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>в заголовке WAV указана частота дискретизации 0</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>в заголовке WAV указан размер блока 0</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>в файле WAV нет блока данных</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>аудио в файле WAV закодировано как %1, а модуль чтения LAME не может это декодировать (он прочитал бы его как шум); сначала преобразуйте файл с помощью ffmpeg</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>в исходном файле нет аудиоданных</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>его сэмплы с плавающей запятой содержат бесконечные или неопределённые значения, которые LAME превратил бы в тишину или шум; файл не преобразован</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>LAME завершился с кодом %1</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>LAME завершился с кодом %1: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>LAME завершён сигналом %1</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>LAME завершился, ничего не преобразовав</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>LAME завершился, ничего не преобразовав: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>LAME обнаружил повреждение потока MP3 (ошибка битового потока)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>LAME ничего не записал</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>выходной файл — не файл WAV</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>в выходном файле нет аудиоданных</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>LAME не сообщил число кадров, поэтому выходной файл невозможно проверить</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>выходной файл содержит %1 с из %2 с исходного файла</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>выходной файл содержит %1 с — больше, чем %2 с в исходном файле</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>LAME декодировал кадров: %1 из %2 в исходном файле</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>выходной файл содержит сэмплов: %1 из %2, декодированных LAME</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>сэмплов в выходном файле (%1) больше, чем декодировал LAME (%2)</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>исходный файл содержит %1 с из %2 с, указанных в его заголовке; выходной файл содержит всё это и сохранён</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>поток исходного файла обрывается через %1 с, то есть файл обрезан; выходной файл содержит всё, что в нём есть, и сохранён</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>файл Ogg содержит несколько потоков подряд (%1), а LAME читает только первый; сначала преобразуйте его в FLAC, например: «ffmpeg -i in.ogg out.flac»</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>исходный файл обрывается через %1 с (%2); выходной файл содержит всё до этого места и сохранён</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>при декодировании исходный файл длиннее указанных в его заголовке %1 с; выходной файл не сохранён</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>%1, который невозможно декодировать: файл повреждён или обрезан (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>в «%1» записывается другой файл этого пакета</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>в «%1» невозможно создать файл: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>LAME не смог записать выходной файл в «%1»</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>LAME не смог записать выходной файл в «%1»: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>не удалось поместить преобразованный файл на место: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>запись тегов повредила выходной файл, и он не сохранён: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>не удалось запустить LAME: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>невозможно прочитать CUE-файл: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>указанный в CUE-файле аудиофайл «%1» не найден</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>в CUE-файле трек %1 начинается после конца «%2»</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>не удалось прочитать сэмплы «%1» до конца трека: %2</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>%1 gigabytes</source>
        <translation>%1 гигабайта</translation>
    </message>
    <message>
        <source>%1 megabytes</source>
        <translation>%1 мегабайта</translation>
    </message>
    <message>
        <source>%1 kilobytes</source>
        <translation>%1 килобайта</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>not found</source>
        <translation>не найден</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>уже в списке</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>эта программа не преобразует такие файлы</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>не добавлен, %1: %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>1 не найден</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n не найден</numerusform>
            <numerusform>%n не найдено</numerusform>
            <numerusform>%n не найдено</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>1 уже в списке</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n уже в списке</numerusform>
            <numerusform>%n уже в списке</numerusform>
            <numerusform>%n уже в списке</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>1 файл другого типа</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n файл другого типа</numerusform>
            <numerusform>%n файла другого типа</numerusform>
            <numerusform>%n файлов другого типа</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>1 файл %1</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%n файл %1</numerusform>
            <numerusform>%n файла %1</numerusform>
            <numerusform>%n файлов %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>1 файл не добавлен: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>%n файл не добавлен: </numerusform>
            <numerusform>%n файла не добавлено: </numerusform>
            <numerusform>%n файлов не добавлено: </numerusform>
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
        <translation>1 файл %1 добавлен: повторное кодирование в %2 снижает качество</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>%n файл %1 добавлен: повторное кодирование в %2 снижает качество</numerusform>
            <numerusform>%n файла %1 добавлено: повторное кодирование в %2 снижает качество</numerusform>
            <numerusform>%n файлов %1 добавлено: повторное кодирование в %2 снижает качество</numerusform>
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
        <translation>пустой файл</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>файл Ogg</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>файл RIFF</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>поток AAC без контейнера</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>HTML-страница</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>текстовый файл</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>тег ID3 без аудиоданных</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>файл WAV</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>файл FLAC</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>файл AIFF</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>файл CAF</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>файл Wave64</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>поток FLAC без заголовка</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>файл MP4/M4A</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>файл WMA/ASF</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>файл WavPack</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>файл Monkey&apos;s Audio</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>файл TTA</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>файл DSF</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>файл DSDIFF</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>поток AC-3</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>файл MP3</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>сбой: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>создана папка «%1»</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>создана папка назначения «%1»</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>сведено из %1 в стерео</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>не удалось удалить исходный файл: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>выходной файл «%1» существует и сохранён; «%2» пропущен</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>существующие выходные файлы заменяются</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>усиление альбома «%1» не записано, так как в этом пакете были преобразованы не все файлы альбома: усиление, рассчитанное по части альбома, неверно для всего альбома. Его новые файлы сохраняют усиление трека; чтобы записать во все файлы усиление альбома, добавьте в список все файлы альбома и снова преобразуйте их %2</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>не удалось записать усиление альбома в «%1»; в файле остаётся усиление трека</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>не удалось перенести теги; аудиоданные не повреждены</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>Аудиофайлы</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Файлы WAV</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>CUE-файлы</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Списки воспроизведения</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>Аудиофайлы MPEG</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Файлы MP3</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>1 файл</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>Файлы для кодирования</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Файл WAV</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Кодировать</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>Начать кодирование файлов из списка в MP3</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>В&amp;ыйти по завершении кодирования.</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>Нет файлов для кодирования...</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>Один файл для кодирования...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n файл для кодирования...</numerusform>
            <numerusform>%n файла для кодирования...</numerusform>
            <numerusform>%n файлов для кодирования...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 сейчас кодируется!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>По окончании открыть папку &amp;назначения</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>&amp;Воспроизвести звук по завершении кодирования</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>Нет файлов для кодирования!</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>Остановить кодирование сейчас или после того, как будет обработан текущий файл?</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>Кодирование завершено</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>При кодировании «%1» произошла ошибка!</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Закодирован один файл за %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>Закодирован %n файл за %2</numerusform>
            <numerusform>Закодировано %n файла за %2</numerusform>
            <numerusform>Закодировано %n файлов за %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>Один файл не удалось закодировать: вероятно, неверный формат или файл занят другим приложением.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n файл не удалось закодировать: вероятно, неверный формат или файл занят другим приложением.</numerusform>
            <numerusform>%n файла не удалось закодировать: вероятно, неверный формат или файлы заняты другим приложением.</numerusform>
            <numerusform>%n файлов не удалось закодировать: вероятно, неверный формат или файлы заняты другим приложением.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>Кодирование завершено</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Журнал Tolvane</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>Файлы для декодирования</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Файл MP3</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>Д&amp;екодировать</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Начать декодирование файлов из списка в WAV</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>В&amp;ыйти по завершении декодирования</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>Нет файлов для декодирования...</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>Один файл для декодирования...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n файл для декодирования...</numerusform>
            <numerusform>%n файла для декодирования...</numerusform>
            <numerusform>%n файлов для декодирования...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 сейчас декодируется!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>По окончании открыть папку &amp;назначения</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>&amp;Воспроизвести звук после декодирования</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>Нет файлов для декодирования!</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>Остановить декодирование сейчас или после того, как будет обработан текущий файл?</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>Декодирование завершено</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>При декодировании «%1» произошла ошибка!</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Декодирован один файл за %1</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>Декодирован %n файл за %2</numerusform>
            <numerusform>Декодировано %n файла за %2</numerusform>
            <numerusform>Декодировано %n файлов за %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>Один файл не удалось декодировать: вероятно, неверный формат или файл занят другим приложением.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n файл не удалось декодировать: вероятно, неверный формат или файл занят другим приложением.</numerusform>
            <numerusform>%n файла не удалось декодировать: вероятно, неверный формат или файлы заняты другим приложением.</numerusform>
            <numerusform>%n файлов не удалось декодировать: вероятно, неверный формат или файлы заняты другим приложением.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>Декодирование завершено</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>Журнал Mirrosk</translation>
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
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Прервать</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>П&amp;овторить</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Игнорировать</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Все</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Нет для все&amp;х</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для вс&amp;ех</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>Ошибка создания процесса: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Ошибка чтения канала STDERR: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>Ошибка чтения канала STDOUT: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>Ошибка создания канала: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>Файлы не добавлены</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>Журнал выполнения</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Error Report</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Добавить папку</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Добавить файлы в список</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>Удалить выбранные файлы из списка</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>О&amp;чистить</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>Удалить все записи из списка</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>Открыть окно параметров</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>Открыть меню справки</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>Ожидание начала:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Осталось времени:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Общий прогресс</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Добавить &amp;папку...</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>Поверх &amp;всех окон</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Содержание...</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Часто задаваемые вопросы (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Техническая поддержка</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> в Интернете</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — около 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>Лучшее качество, самые большие файлы</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — около 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>Очень высокое качество, для дома и спокойного прослушивания</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — около 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>Прозрачное для большей части музыки; рекомендация LAME</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — около 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — около 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>Почти прозрачное, для прослушивания в дороге</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — около 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>Для прослушивания в дороге</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — около 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>Приемлемое качество, для прослушивания в дороге</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — меньший размер</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>Более низкое качество; LAME не рекомендует его для музыки</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — ещё меньший размер</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — наименьший размер</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>Самые маленькие файлы, самое низкое качество</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>Выберите папку назначения</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Та же, что у исходного файла</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>&amp;Выбрать папку</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Обзор папок</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>Со&amp;хранять структуру папок</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>Перетащенная или добавленная папка воссоздаётся в папке назначения вместе с вложенными папками; отдельно добавленные файлы попадают прямо в неё</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>Постоянный &amp;битрейт</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>Битрейт в kbit/s</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>низкое качество</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>маленький файл</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>высокое качество</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>большой файл</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>Пе&amp;ременный битрейт (качество)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Качество:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Режим каналов:</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>Объединённое стерео</translation>
    </message>
    <message>
        <source>Forced Joint Stereo</source>
        <translation>Принудительное объединённое стерео</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>&amp;Удалять исходный файл после обработки</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>Файлов &amp;одновременно:</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>&amp;Если выходной файл существует:</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>«Пропускать» оставляет существующий файл на месте и исключает его исходный файл из обработки; «Заменять» перезаписывает его без вопросов</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Имена:</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>Имена новых файлов по их тегам: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; символ / создаёт папку. Пусто: каждый файл сохраняет своё имя</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Шаблон имён</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>Записывать теги &amp;ReplayGain</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>Каждый MP3 получает усиление громкости и пик своего трека и своего альбома; альбом — это файлы одной папки с одинаковым тегом альбома или треки одного CUE-файла</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>Каждый файл сохраняет своё имя.</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>Первый файл: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>Имена создаются при добавлении файлов в список.</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>Текущий битрейт: %1 kbit</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Выберите папку для сохранения декодированных файлов WAV:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Страница справки</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>ссылка %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX не установлен!<byte value="xd"/> HTMLHELP невозможно показать!</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>Не удаётся загрузить функцию HTMLHELP!</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n файла</numerusform>
            <numerusform>  %1/%n файлов</numerusform>
            <numerusform>  %1/%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  осталось %1</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 существует. Заменить? [y]es, [n]o, [a]ll, n[o]ne (да, нет, все, ни одного): </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2: выходной файл существует</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>папку назначения «%1» невозможно использовать: %2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>с параметром %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Версия 2.0</translation>
    </message>
</context>
<context>
    <name>TrackFeed</name>
    <message>
        <source>it cannot be read from there</source>
        <translation>файл невозможно прочитать с этой позиции</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>файл заканчивается раньше времени (не хватает кадров: %1)</translation>
    </message>
</context>
</TS>
