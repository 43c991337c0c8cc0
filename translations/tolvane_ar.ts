<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>خطأ إدخال/إخراج %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ مجهول</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>نأسف، فقد حدثت مشكلة:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>رجاءً أبلغ عن الخطأ على العنوان </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>شكرًا لك.</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>أحد إطارات صوته تالف</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>ينتهي في منتصف أحد إطارات صوته</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>لا يمكن مزج قنواته إلى ما يرمّزه LAME</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>ليس صوتًا يعرفه FFmpeg</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>ليس لدى FFmpeg مفكّك ترميز لصوته</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>لا يحوي دفقًا صوتيًا</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>تعذّر إعداد مفكّك ترميزه</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>لا يحوي صوتًا</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2 (يسرد الأمر %1 --help الخيارات)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>فشل %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>اكتب الملفات الجديدة في DIR، ويُنشأ إن لم يكن موجودًا (الافتراضي: مجلد الإخراج في الإعدادات)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>أبقِ تحت DIR على المجلدات التي يحويها كل مجلد مُعطى (الفنان/الألبوم/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>ضع كل ملف جديد في DIR مباشرةً، أيًّا كان ما تقوله الإعدادات</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>حوّل N من الملفات في آن واحد، بحد أقصى ملف واحد لكل نواة</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>معدل بت ثابت قدره N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>معدل بت متغيّر بالجودة N، من 0 (الأفضل) إلى 9 (الأصغر)</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>اكتب ReplayGain لكل ملف MP3: الكسب والذروة لمقطعه ولألبومه</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>سمِّ الملفات الجديدة من وسومها، مثل &quot;%artist%/%album%/%track% - %title%&quot; (الافتراضي: نمط الأسماء في النافذة؛ والقيمة &quot;&quot; تُبقي لكل ملف اسمه)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>احذف كل ملف مصدر بعد التحقق من أن ملف إخراجه كامل</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask أو yes أو no: استبدال ملفات الإخراج الموجودة (الافتراضي ask؛ ودون طرفية تعني ask القيمة no)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>اكتب سجل التشغيل في FILE (دونه لا تكتب الدفعة أي ملف سجل)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>اطبع الإخفاقات فقط</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>اطبع هذه المساعدة واخرج</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>اطبع الإصدار واخرج</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>اسم المجلد فارغ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>«%1» ليس عدد ملفات من 1 فما فوق</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>«%1» ليس من معدلات البت التي يدعمها LAME (من 8 إلى 320 kbit/s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>«%1» ليس جودة من 0 إلى 9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>«%1» ليس ask ولا yes ولا no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>اسم الملف فارغ</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>خيار مجهول «--%1»</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>الخيار --%1 لا يأخذ قيمة</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>خيار مجهول «-%1»</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>خيار مجهول «%1»</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>الخيار --%1 يحتاج إلى قيمة (%2)</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>لا يمكن إعطاء الخيارين --bitrate و--vbr معًا</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>لا ملفات ولا مجلدات ولا قوائم تشغيل لتحويلها</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>ملفات WAV وغيرها من ملفات الصوت</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>ملفات MP3</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>الاستخدام: %1 --batch [خيارات] ملف|مجلد|قائمة_تشغيل...
يحوّل %2 إلى ملفات %3 باستخدام LAME، دون نافذة.
تُحوَّل المجلدات بكل ما تحتها، وقوائم التشغيل M3U وPLS بالملفات المدرجة فيها.
ما لا يحدده أي خيار يُؤخذ من إعدادات البرنامج، التي تبقى كما هي.

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
حالة الخروج: 0 حُوِّلت كل الملفات، 1 فشل ملف، 2 خطأ في الاستخدام، 130 قُوطع التشغيل.
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>اسأل</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطَّ</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدل</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>باختيار «%1»</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>تم تحويل ملف واحد</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>تم تحويل %n ملف</numerusform>
            <numerusform>تم تحويل ملف واحد</numerusform>
            <numerusform>تم تحويل %n ملفين</numerusform>
            <numerusform>تم تحويل %n ملفات</numerusform>
            <numerusform>تم تحويل %n ملفًا</numerusform>
            <numerusform>تم تحويل %n ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>، وفشل %n منها</numerusform>
            <numerusform>، وفشل واحد منها</numerusform>
            <numerusform>، وفشل %n منها</numerusform>
            <numerusform>، وفشل %n منها</numerusform>
            <numerusform>، وفشل %n منها</numerusform>
            <numerusform>، وفشل %n منها</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>يجري البدء...</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>يجري العمل على الملف %1 من %2: «%3»</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>يجري العمل على الملفات من %1 إلى %2 من %3: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>الملف الحالي: %1، النسبة: %2%</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>الملفات الحالية: %1، النسبة: %2%</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>تعذّر العثور على الملف «%1».</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>يجب أن يختلف ملف الإدخال عن ملف الإخراج!</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>ملف الإخراج لكل ملف في القائمة موجود مسبقًا وسيُحتفظ به: لا شيء لتحويله.</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>لا يمكن كتابة أي ملف في مجلد الإخراج «%1»: %2. اختر مجلدًا آخر في الخيارات.</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>أُوقف: تم تحويل %1 من أصل %n ملف</numerusform>
            <numerusform>أُوقف: تم تحويل %1 من أصل ملف واحد</numerusform>
            <numerusform>أُوقف: تم تحويل %1 من أصل %n ملفين</numerusform>
            <numerusform>أُوقف: تم تحويل %1 من أصل %n ملفات</numerusform>
            <numerusform>أُوقف: تم تحويل %1 من أصل %n ملفًا</numerusform>
            <numerusform>أُوقف: تم تحويل %1 من أصل %n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>تم ترميز %1 عيّنة في %2 (المعالج: %3) (%4 x)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>تغيّر منذ إدراجه في القائمة؛ أضفه مجددًا</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>ليس ملف cue</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>نصه لا يتبع قواعد ملفات cue</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>المقطع %1 لا يسمّي أي ملف</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>يبدأ المقطع %1 قبل انتهاء المقطع %2</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>لا يسمّي أي مقاطع صوتية</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>أ&amp;ظهر النافذة</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>أ&amp;نهِ</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>أرسل إلى علبة النظام</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>صغّر (لا علبة نظام في سطح المكتب هذا)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>أظهر النافذة</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <extracomment>%1 is the output file&apos;s path</extracomment>
        <translation>الملف «%1» موجود مسبقًا.<byte value="xd"/>
<byte value="xd"/>
أتريد حقًا الكتابة فوقه؟</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>أتريد الكتابة فوق الملف؟</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>حدث خطأ واحد على الأقل. أتريد عرض السجل؟</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>أتريد إلغاء فك الترميز والخروج؟</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>أوقف الآن</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>عند انتهائه</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: لا شاشة لفتح نافذة عليها (لم يُضبط DISPLAY ولا WAYLAND_DISPLAY)؛ للتحويل دون نافذة: %1 --batch ملف... (يسرد الأمر %1 --help الخيارات)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>لم يعد الملف موجودًا</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>لا يمكن قراءة الملف</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>ليس ملف WAV</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>ليس ملف WAV (بل %1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>%1 لا يستطيع قارئ LAME فتحه: فهو تالف أو مبتور</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>ليس صوتًا يقرؤه LAME</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>ليس صوتًا يقرؤه LAME (بل %1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>ليس صوت MPEG</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>ليس صوت MPEG (بل %1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>عدد القنوات %1: يرمّز LAME قناة واحدة أو قناتين</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>عيّنات بدقة %1 بت: يقرأ LAME من 8 إلى 32 بت</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>عيّنات فاصلة عائمة بدقة %1 بت: يقرأ LAME دقة 32 أو 64 بت</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>ترويسة WAV تالفة: كتلة التنسيق مفقودة أو مبتورة أو تأتي بعد العيّنات</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>ليس صوت MPEG: إطاراته لا تغطي إلا %1% من الملف</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>صوت MPEG يتغيّر معدل عيّناته من %1 إلى %2 هرتز، ولا يستطيع LAME فك ترميزه كاملًا</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>معدل العيّنات في ترويسة WAV هو 0</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>حجم الكتلة في ترويسة WAV هو 0</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>لا يحوي ملف WAV كتلة بيانات</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>صوت ملف WAV مرمَّز بصيغة %1، ولا يستطيع قارئ LAME فك ترميزها (وسيقرؤه ضجيجًا)؛ حوّله باستخدام ffmpeg أولًا</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>لا يحوي المصدر صوتًا</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>تتضمن عيّناته ذات الفاصلة العائمة قيمًا لا نهائية أو غير معرّفة، كان LAME سيحوّلها إلى صمت أو ضجيج؛ لذا لم يُحوَّل</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>انتهى LAME بالحالة %1</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>انتهى LAME بالحالة %1: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>أُنهي LAME بالإشارة %1</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>انتهى LAME قبل أن يحوّل أي شيء</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>انتهى LAME قبل أن يحوّل أي شيء: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>وجد LAME دفق MP3 تالفًا (مشكلة في دفق البتات)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>لم يكتب LAME أي ملف إخراج</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>ملف الإخراج ليس ملف WAV</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>لا يحوي ملف الإخراج صوتًا</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>لم يُبلغ LAME عن عدد الإطارات، لذا لا يمكن التحقق من ملف الإخراج</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>يحوي ملف الإخراج %1 ث من أصل %2 ث في المصدر</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>يحوي ملف الإخراج %1 ث، أي أكثر من %2 ث في المصدر</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>فكّ LAME ترميز %1 من إطارات المصدر البالغة %2</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>يحوي ملف الإخراج %1 من العيّنات التي فكّ LAME ترميزها والبالغة %2</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>عدد العيّنات في ملف الإخراج %1، أي أكثر من الـ%2 التي فكّ LAME ترميزها</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>يحوي المصدر %1 ث من أصل %2 ث تعلنها ترويسته؛ ويحوي ملف الإخراج كل ذلك وقد احتُفظ به</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>ينقطع دفق المصدر بعد %1 ث، أي أن الملف مبتور؛ ويحوي ملف الإخراج كل ذلك وقد احتُفظ به</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>يحوي ملف Ogg دفقات متتالية عددها %1، ولا يقرأ LAME إلا أولها؛ حوّله إلى FLAC أولًا، مثلًا بالأمر &quot;ffmpeg -i in.ogg out.flac&quot;</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>ينقطع المصدر بعد %1 ث (%2)؛ ويحوي ملف الإخراج كل ما قبل ذلك وقد احتُفظ به</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>يُفك ترميز المصدر إلى أكثر من %1 ث التي تذكرها ترويسته؛ ولم يُحتفظ بملف الإخراج</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>%1 يتعذّر فك ترميزه: فهو تالف أو مبتور (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>يُكتب ملف آخر من هذه الدفعة إلى «%1»</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>لا يمكن إنشاء أي ملف في «%1»: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>تعذّر على LAME كتابة ملف الإخراج في «%1»</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>تعذّر على LAME كتابة ملف الإخراج في «%1»: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>تعذّر وضع الملف المحوَّل في مكانه: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>أتلفت كتابة الوسوم ملف الإخراج، فلم يُحتفظ به: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>تعذّر بدء LAME: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>لا يمكن قراءة ملف cue: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>ملف الصوت «%1» الذي يسمّيه ملف cue غير موجود</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>يضع ملف cue المقطع %1 بعد نهاية «%2»</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>تعذّرت قراءة عيّنات «%1» حتى نهاية المقطع: %2</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>%1 gigabytes</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <source>%1 megabytes</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 kilobytes</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>not found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>موجود في القائمة مسبقًا</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>ليس ملفًا يحوّله هذا البرنامج</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>لم يُضَف، %1: %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>واحد غير موجود</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n غير موجودة</numerusform>
            <numerusform>واحد غير موجود</numerusform>
            <numerusform>%n غير موجودين</numerusform>
            <numerusform>%n غير موجودة</numerusform>
            <numerusform>%n غير موجودة</numerusform>
            <numerusform>%n غير موجودة</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>واحد موجود في القائمة مسبقًا</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n موجودة في القائمة مسبقًا</numerusform>
            <numerusform>واحد موجود في القائمة مسبقًا</numerusform>
            <numerusform>%n موجودان في القائمة مسبقًا</numerusform>
            <numerusform>%n موجودة في القائمة مسبقًا</numerusform>
            <numerusform>%n موجودة في القائمة مسبقًا</numerusform>
            <numerusform>%n موجودة في القائمة مسبقًا</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>ملف واحد من نوع آخر</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n ملف من نوع آخر</numerusform>
            <numerusform>ملف واحد من نوع آخر</numerusform>
            <numerusform>%n ملفان من نوع آخر</numerusform>
            <numerusform>%n ملفات من نوع آخر</numerusform>
            <numerusform>%n ملفًا من نوع آخر</numerusform>
            <numerusform>%n ملف من نوع آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>ملف واحد بصيغة %1</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%n ملف بصيغة %1</numerusform>
            <numerusform>ملف واحد بصيغة %1</numerusform>
            <numerusform>%n ملفان بصيغة %1</numerusform>
            <numerusform>%n ملفات بصيغة %1</numerusform>
            <numerusform>%n ملفًا بصيغة %1</numerusform>
            <numerusform>%n ملف بصيغة %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>لم يُضَف ملف واحد: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>لم يُضَف %n ملف: </numerusform>
            <numerusform>لم يُضَف ملف واحد: </numerusform>
            <numerusform>لم يُضَف %n ملفان: </numerusform>
            <numerusform>لم تُضَف %n ملفات: </numerusform>
            <numerusform>لم يُضَف %n ملفًا: </numerusform>
            <numerusform>لم يُضَف %n ملف: </numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Joins the counts of files not added, as in &quot;2 not found, 1 FLAC file&quot;</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>1 %1 file added: coding it again as %2 loses quality</source>
        <extracomment>%1 is the source&apos;s type in capitals (&quot;OGG&quot;), %2 the output&apos;s (&quot;MP3&quot;)</extracomment>
        <translation>أُضيف ملف واحد بصيغة %1: إعادة ترميزه بصيغة %2 تُضعف جودته</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>أُضيف %n ملف بصيغة %1: إعادة ترميزها بصيغة %2 تُضعف جودتها</numerusform>
            <numerusform>أُضيف ملف واحد بصيغة %1: إعادة ترميزه بصيغة %2 تُضعف جودته</numerusform>
            <numerusform>أُضيف %n ملفان بصيغة %1: إعادة ترميزهما بصيغة %2 تُضعف جودتهما</numerusform>
            <numerusform>أُضيفت %n ملفات بصيغة %1: إعادة ترميزها بصيغة %2 تُضعف جودتها</numerusform>
            <numerusform>أُضيف %n ملفًا بصيغة %1: إعادة ترميزها بصيغة %2 تُضعف جودتها</numerusform>
            <numerusform>أُضيف %n ملف بصيغة %1: إعادة ترميزها بصيغة %2 تُضعف جودتها</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>an empty file</source>
        <translation>ملف فارغ</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>ملف Ogg</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>ملف RIFF</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>دفق AAC خام</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>صفحة HTML</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>ملف نصي</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>وسم ID3 دون صوت</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>ملف WAV</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>ملف FLAC</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>ملف AIFF</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>ملف CAF</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>ملف Wave64</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>دفق FLAC دون ترويسته</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>ملف MP4/M4A</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>ملف WMA/ASF</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>ملف WavPack</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>ملف Monkey&apos;s Audio</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>ملف TTA</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>ملف DSF</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>ملف DSDIFF</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>دفق AC-3</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>ملف MP3</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>فشل: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>أُنشئ المجلد «%1»</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>أُنشئ مجلد الإخراج «%1»</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>مُزجت قنواته من %1 إلى ستيريو</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>تعذّر حذف ملف المصدر: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>ملف الإخراج «%1» موجود وقد احتُفظ به؛ وتُخطّي «%2»</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>يجري استبدال ملفات الإخراج الموجودة</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>لم يُكتب كسب الألبوم «%1»، لأن ملفات الألبوم لم تُحوَّل كلها في هذه الدفعة: فالكسب المحسوب من جزء من الألبوم خاطئ للألبوم كله. تحتفظ ملفاته الجديدة بكسب مقاطعها؛ ولإعطاء كل ملف كسب الألبوم، أدرج كل ملفات الألبوم في القائمة وحوّلها مجددًا %2</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>تعذّرت كتابة كسب الألبوم في «%1»، الذي يحتفظ بكسب مقطعه</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>تعذّر نقل الوسوم؛ والصوت سليم</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>ملفات الصوت</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>ملفات WAV</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>ملفات cue</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>ملفات صوت MPEG</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>ملفات MP3</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>كل الملفات</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>لا يمكن إنشاء الملف %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>تعذّرت الكتابة في %1</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>ملف واحد</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n ملف</numerusform>
            <numerusform>ملف واحد</numerusform>
            <numerusform>%n ملفان</numerusform>
            <numerusform>%n ملفات</numerusform>
            <numerusform>%n ملفًا</numerusform>
            <numerusform>%n ملف</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>ملفات للترميز</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>ملف WAV</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;رمّز</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>يبدأ ترميز الملفات المدرجة إلى MP3</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>أ&amp;نهِ عند انتهاء الترميز</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>لا ملفات للترميز...</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>ملف واحد للترميز...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n ملف للترميز...</numerusform>
            <numerusform>ملف واحد للترميز...</numerusform>
            <numerusform>%n ملفان للترميز...</numerusform>
            <numerusform>%n ملفات للترميز...</numerusform>
            <numerusform>%n ملفًا للترميز...</numerusform>
            <numerusform>%n ملف للترميز...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>يجري ترميز %1 الآن!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>ا&amp;فتح مجلد الإخراج عند انتهاء الترميز</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>ش&amp;غّل صوتًا عند انتهاء الترميز</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>لا توجد ملفات للترميز!</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>أتريد إيقاف الترميز الآن أم عند انتهاء الملف الجاري معالجته؟</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>انتهى الترميز</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>حدث خطأ أثناء محاولة ترميز «%1»!</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>تم ترميز ملف واحد في %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>تم ترميز %n ملف في %2</numerusform>
            <numerusform>تم ترميز ملف واحد في %2</numerusform>
            <numerusform>تم ترميز %n ملفين في %2</numerusform>
            <numerusform>تم ترميز %n ملفات في %2</numerusform>
            <numerusform>تم ترميز %n ملفًا في %2</numerusform>
            <numerusform>تم ترميز %n ملف في %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>تعذّر ترميز ملف واحد، ربما لأن صيغته خاطئة أو لأن تطبيقًا آخر يستخدمه.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>تعذّر ترميز %n ملف، ربما لأن صيغها خاطئة أو لأن تطبيقًا آخر يستخدمها.</numerusform>
            <numerusform>تعذّر ترميز ملف واحد، ربما لأن صيغته خاطئة أو لأن تطبيقًا آخر يستخدمه.</numerusform>
            <numerusform>تعذّر ترميز %n ملفين، ربما لأن صيغتهما خاطئة أو لأن تطبيقًا آخر يستخدمهما.</numerusform>
            <numerusform>تعذّر ترميز %n ملفات، ربما لأن صيغها خاطئة أو لأن تطبيقًا آخر يستخدمها.</numerusform>
            <numerusform>تعذّر ترميز %n ملفًا، ربما لأن صيغها خاطئة أو لأن تطبيقًا آخر يستخدمها.</numerusform>
            <numerusform>تعذّر ترميز %n ملف، ربما لأن صيغها خاطئة أو لأن تطبيقًا آخر يستخدمها.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>اكتمل الترميز</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>سجل Tolvane</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>ملفات لفك ترميزها</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>ملف MP3</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>&amp;فكّ الترميز</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>يبدأ فك ترميز الملفات المدرجة إلى WAV</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>أ&amp;نهِ عند انتهاء فك الترميز</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>لا ملفات لفك ترميزها...</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>ملف واحد لفك ترميزه...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n ملف لفك ترميزها...</numerusform>
            <numerusform>ملف واحد لفك ترميزه...</numerusform>
            <numerusform>%n ملفان لفك ترميزهما...</numerusform>
            <numerusform>%n ملفات لفك ترميزها...</numerusform>
            <numerusform>%n ملفًا لفك ترميزها...</numerusform>
            <numerusform>%n ملف لفك ترميزها...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>يجري فك ترميز %1 الآن!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>ا&amp;فتح مجلد الإخراج عند انتهاء فك الترميز</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>ش&amp;غّل صوتًا عند انتهاء فك الترميز</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>لا توجد ملفات لفك ترميزها!</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>أتريد إيقاف فك الترميز الآن أم عند انتهاء الملف الجاري معالجته؟</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>انتهى فك الترميز</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>حدث خطأ أثناء محاولة فك ترميز «%1»!</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>تم فك ترميز ملف واحد في %1</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>تم فك ترميز %n ملف في %2</numerusform>
            <numerusform>تم فك ترميز ملف واحد في %2</numerusform>
            <numerusform>تم فك ترميز %n ملفين في %2</numerusform>
            <numerusform>تم فك ترميز %n ملفات في %2</numerusform>
            <numerusform>تم فك ترميز %n ملفًا في %2</numerusform>
            <numerusform>تم فك ترميز %n ملف في %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>تعذّر فك ترميز ملف واحد، ربما لأن صيغته خاطئة أو لأن تطبيقًا آخر يستخدمه.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>تعذّر فك ترميز %n ملف، ربما لأن صيغها خاطئة أو لأن تطبيقًا آخر يستخدمها.</numerusform>
            <numerusform>تعذّر فك ترميز ملف واحد، ربما لأن صيغته خاطئة أو لأن تطبيقًا آخر يستخدمه.</numerusform>
            <numerusform>تعذّر فك ترميز %n ملفين، ربما لأن صيغتهما خاطئة أو لأن تطبيقًا آخر يستخدمهما.</numerusform>
            <numerusform>تعذّر فك ترميز %n ملفات، ربما لأن صيغها خاطئة أو لأن تطبيقًا آخر يستخدمها.</numerusform>
            <numerusform>تعذّر فك ترميز %n ملفًا، ربما لأن صيغها خاطئة أو لأن تطبيقًا آخر يستخدمها.</numerusform>
            <numerusform>تعذّر فك ترميز %n ملف، ربما لأن صيغها خاطئة أو لأن تطبيقًا آخر يستخدمها.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>اكتمل فك الترميز</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>سجل Mirrosk</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>أ&amp;جهض</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>أ&amp;عد المحاولة</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;تجاهل</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;الكل</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>لا لل&amp;كل</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>ن&amp;عم للكل</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>خطأ في إنشاء العملية: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>خطأ في القراءة من أنبوب STDERR: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>خطأ في القراءة من أنبوب STDOUT: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>خطأ في إنشاء الأنبوب: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>ملفات لم تُضَف</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>سجل التشغيل</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Error Report</source>
        <translation>تقرير الخطأ</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>أضف مجلدًا</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>أ&amp;ضف</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>أضف ملفات إلى القائمة</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>أ&amp;زل</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>أزل الملفات المحددة من القائمة</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>ا&amp;مسح</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>أزل كل المدخلات من القائمة</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>يعرض مربع حوار الخيارات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>يفتح قائمة المساعدة</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>بانتظار البدء:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>الوقت المتبقي:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>تقدّم الدفعة</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أ&amp;لغِ</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>أضف م&amp;جلدًا...</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>&amp;دائمًا في الأعلى</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>المحتويات...</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>الأسئلة الشائعة (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>الدعم الفني</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> على الوِب</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>عن...</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — نحو 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>أفضل جودة، أكبر الملفات</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — نحو 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>جودة عالية جدًا، للاستماع في المنزل وفي الهدوء</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — نحو 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>لا تُميَّز عن الأصل في معظم الموسيقى؛ ما يوصي به LAME</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — نحو 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — نحو 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>تكاد لا تُميَّز عن الأصل، للاستماع أثناء التنقل</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — نحو 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>للاستماع أثناء التنقل</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — نحو 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>جودة مقبولة، للاستماع أثناء التنقل</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — أصغر</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>جودة أدنى؛ لا يوصي بها LAME للموسيقى</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — أصغر من ذلك</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — الأصغر</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>أصغر الملفات، أدنى جودة</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>اختر مجلد الإخراج</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;نفس مجلد ملف المصدر</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>ا&amp;ختر مجلدًا</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>تصفّح بحثًا عن مجلد</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>ا&amp;حتفظ بمجلدات المصدر</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>يُنسخ المجلد المُفلَت أو المُضاف إلى مجلد الإخراج مع مجلداته الفرعية؛ أما الملفات المضافة منفردةً فتوضع فيه مباشرةً</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>معدل البت</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>معدل بت &amp;ثابت</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>معدل البت بوحدة kbit/s</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>جودة رديئة</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>ملف صغير</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>جودة جيدة</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>ملف كبير</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>معدل بت م&amp;تغيّر (الجودة)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>ال&amp;جودة:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>نمط القنوات:</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>ستيريو مشترك</translation>
    </message>
    <message>
        <source>Forced Joint Stereo</source>
        <translation>ستيريو مشترك إجباري</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>احذف ملف المصدر &amp;بعد المعالجة</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>عدد الملفات المحوَّلة م&amp;عًا:</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>عند وجود م&amp;لف إخراج:</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>«تخطَّ» يُبقي الملف الموجود ويستثني مصدره من الدفعة؛ و«استبدل» يكتب فوقه دون سؤال</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>الأ&amp;سماء:</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>يسمّي الملفات الجديدة من وسومها: %artist%، %albumartist%، %album%، %title%، %track%، %disc%، %year%، %genre%، %filename%؛ والشرطة / تُنشئ مجلدًا. إن تُرك فارغًا يحتفظ كل ملف باسمه</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>نمط الأسماء</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>ا&amp;كتب وسوم ReplayGain</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>يحصل كل ملف MP3 على كسب الجهارة والذروة لمقطعه ولألبومه، والألبوم هو ملفات المجلد الواحد التي تشترك في وسم الألبوم، أو مقاطع ملف cue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>يحتفظ كل ملف باسمه.</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>الملف الأول: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>تُنشأ الأسماء عند إدراج الملفات في القائمة.</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>معدل البت الحالي: %1 kbit/s</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>اختر المجلد الذي تُحفظ فيه ملفات WAV المفكوك ترميزها:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>صفحة المساعدة</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>رابط %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX غير مثبّت!<byte value="xd"/> لا يمكن عرض HTMLHELP!</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>تعذّر تحميل الدالة HTMLHELP!</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n ملف</numerusform>
            <numerusform>  %1/%n ملف</numerusform>
            <numerusform>  %1/%n ملفان</numerusform>
            <numerusform>  %1/%n ملفات</numerusform>
            <numerusform>  %1/%n ملفًا</numerusform>
            <numerusform>  %1/%n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  المتبقي %1</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 موجود. أتريد استبداله؟ [y]es, [n]o, [a]ll, n[o]ne (نعم، لا، الكل، لا شيء): </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2: ملف الإخراج موجود</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>لا يمكن استخدام مجلد الإخراج «%1»: %2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>باستخدام %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>عن...</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>الإصدار 2.0</translation>
    </message>
</context>
<context>
    <name>TrackFeed</name>
    <message>
        <source>it cannot be read from there</source>
        <translation>لا يمكن قراءته من هناك</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>ينتهي الملف قبل أوانه بعدد %1 من الإطارات</translation>
    </message>
</context>
</TS>
