<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
        <translation>Помилка введення-виведення %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>На жаль, виникла проблема:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>Будь ласка, повідомте про помилку за адресою </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Дякуємо.</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>пошкоджено один з його звукових кадрів</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>він обривається посеред звукового кадру</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>його канали неможливо звести до тих, які кодує LAME</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>FFmpeg не розпізнає в ньому звуку</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>у FFmpeg немає декодера для його звуку</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>у ньому немає звукового потоку</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>не вдається налаштувати його декодер</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>у ньому немає звукових даних</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2 (список параметрів: %1 --help)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 — збій: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>записувати нові файли до DIR, створивши її, якщо її немає (типово: тека призначення з налаштувань)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>у DIR зберігати вкладені теки вказаної теки (Виконавець/Альбом/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>розміщувати кожен новий файл безпосередньо в DIR, незалежно від налаштувань</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>перетворювати N файлів одночасно, не більше одного на ядро</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>сталий бітрейт N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>змінний бітрейт з якістю N, від 0 (найкраща) до 9 (найменший розмір)</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>записувати до кожного MP3 дані ReplayGain: підсилення і пік доріжки та альбому</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>називати нові файли за їхніми мітками, наприклад &quot;%artist%/%album%/%track% - %title%&quot; (типово: шаблон назв із вікна; &quot;&quot; зберігає кожному файлу його назву)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>вилучати кожен початковий файл, щойно його файл результату перевірено й визнано цілим</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask, yes або no: замінювати наявні файли результатів (типово ask; без термінала ask означає no)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>записувати журнал виконання до FILE (без цього параметра пакетний режим не пише журналу)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>виводити лише помилки</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показати цю довідку і вийти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показати версію і вийти</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>не вказано назву теки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>«%1» — не кількість файлів від 1 і більше</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>«%1» — не один з бітрейтів LAME (від 8 до 320 kbit/s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>«%1» — не якість від 0 до 9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>«%1» — не ask, yes або no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>не вказано назву файла</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>невідомий параметр «--%1»</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 не приймає значення</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>невідомий параметр «-%1»</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>для --%1 потрібне значення (%2)</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>--bitrate і --vbr не можна вказувати разом</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>немає файлів, тек або списків відтворення для перетворення</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>WAV та інші звукові файли</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>файли MP3</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>Використання: %1 --batch [ПАРАМЕТРИ] ФАЙЛ|ТЕКА|СПИСОК...
Перетворює %2 на файли %3 за допомогою LAME, без вікна.
Теки перетворюються з усім вмістом; списки відтворення M3U і PLS — за їхніми записами.
Усе, що не задано параметрами, береться з налаштувань програми, які лишаються без змін.

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
Код завершення: 0 — усі файли перетворено, 1 — помилка в одному з файлів, 2 — помилка в параметрах, 130 — перервано.
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>Питати</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропускати</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінювати</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>з налаштуванням «%1»</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>1 файл перетворено</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n файл перетворено</numerusform>
            <numerusform>%n файли перетворено</numerusform>
            <numerusform>%n файлів перетворено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>, %n збій</numerusform>
            <numerusform>, %n збої</numerusform>
            <numerusform>, %n збоїв</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>Обробка файла %1 з %2: «%3»</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>Обробка файлів від %1 до %2 з %3: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>Файл: %1, готово: %2%</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>Файли: %1, готово: %2%</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>Файл «%1» не знайдено.</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>Початковий файл і файл результату мають відрізнятися!</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>Файли результатів для всіх файлів списку вже існують і зберігаються: перетворювати нічого.</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>До теки призначення «%1» неможливо записати файли: %2. Виберіть іншу теку в параметрах.</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>Зупинено: перетворено %1 з %n файла</numerusform>
            <numerusform>Зупинено: перетворено %1 з %n файлів</numerusform>
            <numerusform>Зупинено: перетворено %1 з %n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>Закодовано семплів: %1 за %2 (ЦП: %3) (%4 x)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>файл змінився після додавання до списку; додайте його знову</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>це не CUE-файл</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>його текст не відповідає правилам формату CUE</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>для доріжки %1 не вказано файла</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>доріжка %1 починається до завершення доріжки %2</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>у ньому не вказано звукових доріжок</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>&amp;Показати вікно</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>Згорнути до системного лотка</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>Згорнути (у цьому середовищі немає системного лотка)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Показати вікно</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <extracomment>%1 is the output file&apos;s path</extracomment>
        <translation>Файл «%1» вже існує.<byte value="xd"/>
<byte value="xd"/>
Перезаписати його?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Перезаписати файл?</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Сталася щонайменше одна помилка. Показати журнал?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>попередження</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>Перервати декодування і вийти?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Після файла</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: немає дисплея, на якому можна відкрити вікно (не задано ні DISPLAY, ні WAYLAND_DISPLAY); для перетворення без вікна: %1 --batch ФАЙЛ... (список параметрів: %1 --help)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>файла більше немає</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл неможливо прочитати</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>це не файл WAV</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>це не файл WAV (%1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>%1, який модуль читання LAME не може відкрити: файл пошкоджено або обрізано</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>це не звук, який читає LAME</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>це не звук, який читає LAME (%1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>це не звук MPEG</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>це не звук MPEG (%1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>каналів: %1, а LAME кодує один або два</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>%1-бітові семпли: LAME читає від 8 до 32 бітів</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>%1-бітові семпли з рухомою комою: LAME читає 32 або 64 біти</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>заголовок WAV пошкоджено: блок формату відсутній, обрізаний або стоїть після семплів</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>це не звук MPEG: його кадри займають лише %1% файла</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>звук MPEG, частота дискретизації якого змінюється з %1 на %2 Гц; LAME не може декодувати його повністю</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>у заголовку WAV вказано частоту дискретизації 0</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>у заголовку WAV вказано розмір блоку 0</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>у файлі WAV немає блоку даних</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>звук у файлі WAV закодовано як %1, а модуль читання LAME не може це декодувати (він прочитав би його як шум); спершу перетворіть файл за допомогою ffmpeg</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>у початковому файлі немає звукових даних</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>його семпли з рухомою комою містять нескінченні або невизначені значення, які LAME перетворив би на тишу чи шум; файл не перетворено</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>LAME завершив роботу з кодом %1</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>LAME завершив роботу з кодом %1: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>LAME завершено сигналом %1</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>LAME завершив роботу, нічого не перетворивши</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>LAME завершив роботу, нічого не перетворивши: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>LAME виявив пошкодження потоку MP3 (помилка бітового потоку)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>LAME нічого не записав</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>файл результату — не файл WAV</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>у файлі результату немає звукових даних</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>LAME не повідомив кількості кадрів, тому файл результату неможливо перевірити</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>файл результату містить %1 с із %2 с початкового файла</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>файл результату містить %1 с — більше, ніж %2 с у початковому файлі</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>LAME декодував кадрів: %1 з %2 у початковому файлі</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>файл результату містить семплів: %1 з %2, декодованих LAME</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>семплів у файлі результату (%1) більше, ніж декодував LAME (%2)</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>початковий файл містить %1 с із %2 с, вказаних у його заголовку; файл результату містить усе це, і його збережено</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>потік початкового файла обривається через %1 с, тобто файл обрізано; файл результату містить усе, що в ньому є, і його збережено</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>файл Ogg містить кілька потоків поспіль (%1), а LAME читає лише перший; спершу перетворіть його на FLAC, наприклад: «ffmpeg -i in.ogg out.flac»</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>початковий файл обривається через %1 с (%2); файл результату містить усе до цього місця, і його збережено</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>після декодування початковий файл довший за вказані в його заголовку %1 с; файл результату не збережено</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>%1, який неможливо декодувати: файл пошкоджено або обрізано (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>до «%1» записується інший файл цього пакета</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>у «%1» неможливо створити файл: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>LAME не зміг записати файл результату до «%1»</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>LAME не зміг записати файл результату до «%1»: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>не вдалося розмістити перетворений файл на місці: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>запис міток пошкодив файл результату, тому його не збережено: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>не вдалося запустити LAME: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>неможливо прочитати CUE-файл: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>вказаного в CUE-файлі звукового файла «%1» не знайдено</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>у CUE-файлі доріжка %1 починається після кінця «%2»</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>не вдалося прочитати семпли «%1» до кінця доріжки: %2</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>%1 gigabytes</source>
        <translation>%1 гігабайта</translation>
    </message>
    <message>
        <source>%1 megabytes</source>
        <translation>%1 мегабайта</translation>
    </message>
    <message>
        <source>%1 kilobytes</source>
        <translation>%1 кілобайта</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байтів</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>not found</source>
        <translation>не знайдено</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>вже є у списку</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>ця програма не перетворює таких файлів</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>не додано, %1: %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>1 не знайдено</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n не знайдено</numerusform>
            <numerusform>%n не знайдено</numerusform>
            <numerusform>%n не знайдено</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>1 вже є у списку</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n вже є у списку</numerusform>
            <numerusform>%n вже є у списку</numerusform>
            <numerusform>%n вже є у списку</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>1 файл іншого типу</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n файл іншого типу</numerusform>
            <numerusform>%n файли іншого типу</numerusform>
            <numerusform>%n файлів іншого типу</numerusform>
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
            <numerusform>%n файли %1</numerusform>
            <numerusform>%n файлів %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>1 файл не додано: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>%n файл не додано: </numerusform>
            <numerusform>%n файли не додано: </numerusform>
            <numerusform>%n файлів не додано: </numerusform>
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
        <translation>1 файл %1 додано: повторне кодування в %2 погіршує якість</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>%n файл %1 додано: повторне кодування в %2 погіршує якість</numerusform>
            <numerusform>%n файли %1 додано: повторне кодування в %2 погіршує якість</numerusform>
            <numerusform>%n файлів %1 додано: повторне кодування в %2 погіршує якість</numerusform>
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
        <translation>порожній файл</translation>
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
        <translation>потік AAC без контейнера</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>HTML-сторінка</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>текстовий файл</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>мітка ID3 без звукових даних</translation>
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
        <translation>потік FLAC без заголовка</translation>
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
        <translation>потік AC-3</translation>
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
        <translation>Шлях</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>збій: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>створено теку «%1»</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>створено теку призначення «%1»</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>зведено з %1 до стерео</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>не вдалося вилучити початковий файл: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>файл результату «%1» існує, і його збережено; «%2» пропущено</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>наявні файли результатів замінюються</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>підсилення альбому «%1» не записано, оскільки в цьому пакеті перетворено не всі файли альбому: підсилення, обчислене за частиною альбому, хибне для всього альбому. Його нові файли зберігають підсилення доріжки; щоб записати до всіх файлів підсилення альбому, додайте до списку всі файли альбому і перетворіть їх знову %2</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>не вдалося записати підсилення альбому до «%1»; у файлі лишається підсилення доріжки</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>не вдалося перенести мітки; звукові дані не пошкоджено</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>Звукові файли</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Файли WAV</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>CUE-файли</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Списки відтворення</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>Звукові файли MPEG</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Файли MP3</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не вдається створити файл %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдається записати до %1</translation>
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
            <numerusform>%n файли</numerusform>
            <numerusform>%n файлів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>Файли для кодування</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Файл WAV</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Кодувати</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>Почати кодування файлів зі списку в MP3</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>Ви&amp;йти після завершення кодування.</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>Немає файлів для кодування...</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>Один файл для кодування...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n файл для кодування...</numerusform>
            <numerusform>%n файли для кодування...</numerusform>
            <numerusform>%n файлів для кодування...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 зараз кодується!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>Наприкінці відкрити &amp;теку призначення</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>Відтворити &amp;звук після завершення кодування</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>Немає файлів для кодування!</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>Зупинити кодування зараз чи після того, як буде оброблено поточний файл?</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>Кодування завершено</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Під час кодування «%1» сталася помилка!</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Закодовано один файл за %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>Закодовано %n файл за %2</numerusform>
            <numerusform>Закодовано %n файли за %2</numerusform>
            <numerusform>Закодовано %n файлів за %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>Один файл не вдалося закодувати: можливо, неправильний формат або файл використовується іншою програмою.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n файл не вдалося закодувати: можливо, неправильний формат або файл використовується іншою програмою.</numerusform>
            <numerusform>%n файли не вдалося закодувати: можливо, неправильний формат або файли використовуються іншою програмою.</numerusform>
            <numerusform>%n файлів не вдалося закодувати: можливо, неправильний формат або файли використовуються іншою програмою.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>Кодування завершено</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Журнал Tolvane</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>Файли для декодування</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Файл MP3</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>Д&amp;екодувати</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Почати декодування файлів зі списку в WAV</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>Ви&amp;йти після завершення декодування</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>Немає файлів для декодування...</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>Один файл для декодування...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n файл для декодування...</numerusform>
            <numerusform>%n файли для декодування...</numerusform>
            <numerusform>%n файлів для декодування...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 зараз декодується!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>Наприкінці відкрити &amp;теку призначення</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>Відтворити &amp;звук після завершення декодування</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>Немає файлів для декодування!</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>Зупинити декодування зараз чи після того, як буде оброблено поточний файл?</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>Декодування завершено</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Під час декодування «%1» сталася помилка!</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Декодовано один файл за %1</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>Декодовано %n файл за %2</numerusform>
            <numerusform>Декодовано %n файли за %2</numerusform>
            <numerusform>Декодовано %n файлів за %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>Один файл не вдалося декодувати: можливо, неправильний формат або файл використовується іншою програмою.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n файл не вдалося декодувати: можливо, неправильний формат або файл використовується іншою програмою.</numerusform>
            <numerusform>%n файли не вдалося декодувати: можливо, неправильний формат або файли використовуються іншою програмою.</numerusform>
            <numerusform>%n файлів не вдалося декодувати: можливо, неправильний формат або файли використовуються іншою програмою.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>Декодування завершено</translation>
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
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Перервати</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>П&amp;овторити</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ігнорувати</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Усі</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ні для всі&amp;х</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Так для &amp;всіх</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>Помилка створення процесу: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Помилка читання каналу STDERR: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>Помилка читання каналу STDOUT: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>Помилка створення каналу: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>Файли не додано</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>Журнал виконання</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Error Report</source>
        <translation>Звіт про помилку</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Додати теку</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Додати</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Додати файли до списку</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Вилучити</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>Вилучити позначені файли зі списку</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>О&amp;чистити</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>Вилучити всі записи зі списку</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>Відкрити вікно параметрів</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>Відкрити меню довідки</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>Очікування початку:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Лишилося часу:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Загальний поступ</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Додати &amp;теку...</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>Поверх &amp;усіх вікон</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Зміст...</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Поширені запитання (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Технічна підтримка</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> в інтернеті</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Про програму...</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — близько 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>Найкраща якість, найбільші файли</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — близько 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>Дуже висока якість, для дому і спокійного прослуховування</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — близько 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>Прозора для більшості музики; рекомендація LAME</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — близько 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — близько 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>Майже прозора, для прослуховування в дорозі</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — близько 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>Для прослуховування в дорозі</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — близько 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>Прийнятна якість, для прослуховування в дорозі</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — менший розмір</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>Нижча якість; LAME не радить її для музики</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — ще менший розмір</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — найменший розмір</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>Найменші файли, найнижча якість</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>Виберіть теку призначення</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Та сама, що й у початкового файла</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>&amp;Вибрати теку</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Тека призначення</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Огляд тек</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>Збе&amp;рігати структуру тек</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>Перетягнуту або додану теку буде відтворено в теці призначення разом із вкладеними теками; окремо додані файли потрапляють безпосередньо до неї</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Бітрейт</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>Сталий &amp;бітрейт</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>Бітрейт у kbit/s</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>низька якість</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>малий файл</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>висока якість</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>великий файл</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>&amp;Змінний бітрейт (якість)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Якість:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Режим каналів:</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>Об&apos;єднане стерео</translation>
    </message>
    <message>
        <source>Forced Joint Stereo</source>
        <translation>Примусове об&apos;єднане стерео</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>Ви&amp;лучати початковий файл після обробки</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>Файлів &amp;одночасно:</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>Якщо файл результату &amp;існує:</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>«Пропускати» залишає наявний файл на місці й виключає його початковий файл з обробки; «Замінювати» перезаписує його без запитань</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Назви:</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>Назви нових файлів за їхніми мітками: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; символ / створює теку. Порожньо: кожен файл зберігає свою назву</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Шаблон назв</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>Записувати мітки &amp;ReplayGain</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>Кожен MP3 отримує підсилення гучності й пік своєї доріжки та свого альбому; альбом — це файли однієї теки з однаковою міткою альбому або доріжки одного CUE-файла</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>Кожен файл зберігає свою назву.</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>Перший файл: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>Назви створюються під час додавання файлів до списку.</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>Поточний бітрейт: %1 kbit</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Виберіть теку для збереження декодованих файлів WAV:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Сторінка довідки</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>посилання %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX не встановлено!<byte value="xd"/> HTMLHELP неможливо показати!</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>Не вдається завантажити функцію HTMLHELP!</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n файла</numerusform>
            <numerusform>  %1/%n файлів</numerusform>
            <numerusform>  %1/%n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  лишилося %1</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 існує. Замінити? [y]es, [n]o, [a]ll, n[o]ne (так, ні, усі, жодного): </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2: файл результату існує</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>теку призначення «%1» неможливо використати: %2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>з параметром %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Версія 2.0</translation>
    </message>
</context>
<context>
    <name>TrackFeed</name>
    <message>
        <source>it cannot be read from there</source>
        <translation>файл неможливо прочитати з цієї позиції</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>файл закінчується передчасно (бракує кадрів: %1)</translation>
    </message>
</context>
</TS>
