<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>I/O 错误 %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>很抱歉，程序遇到了问题：</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>请将以下错误告知 </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>谢谢。</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>音频中有一帧已损坏</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>文件在音频帧的中间结束</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>无法将其声道混合为 LAME 可编码的声道</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>不是 FFmpeg 可识别的音频</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>FFmpeg 没有适用于其音频的解码器</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>不含音频流</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>无法初始化其解码器</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>不含音频</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2（运行 %1 --help 可列出所有选项）</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 转换失败：%2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>将新文件写入 DIR，DIR 不存在时自动创建（默认：设置中的输出文件夹）</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>在 DIR 下保留所指定文件夹中的文件夹结构（Artist/Album/...）</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>无论设置如何，都将所有新文件直接放入 DIR</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>同时转换 N 个文件，最多每个核心一个</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>固定比特率 N kbit/s：8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>质量为 N 的可变比特率，从 0（最佳）到 9（最小）</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>为每个 MP3 写入 ReplayGain：其音轨和专辑的增益与峰值</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>根据标签为新文件命名，例如 &quot;%artist%/%album%/%track% - %title%&quot;（默认：窗口中设置的命名模式；&quot;&quot; 表示每个文件保留原名）</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>确认输出文件完整后删除其源文件</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask、yes 或 no：是否覆盖已存在的输出文件（默认为 ask；没有终端时 ask 等同于 no）</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>将运行日志写入 FILE（不指定时，批处理不写日志文件）</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>只显示失败的文件</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>文件夹名为空</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>“%1”不是大于等于 1 的文件数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>“%1”不是 LAME 支持的比特率（8 至 320 kbit/s）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>“%1”不是 0 至 9 之间的质量</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>“%1”不是 ask、yes 或 no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>文件名为空</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>未知选项“--%1”</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 不接受值</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>未知选项“-%1”</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>--%1 需要一个值（%2）</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>不能同时指定 --bitrate 和 --vbr</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>没有要转换的文件、文件夹或播放列表</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>WAV 及其他音频文件</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>MP3 文件</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>用法：%1 --batch [选项] 文件|文件夹|播放列表...
不打开窗口，使用 LAME 将 %2 转换为 %3 文件。
文件夹会连同其下的所有内容一起转换；M3U 和 PLS 播放列表则转换其中的条目。
选项未指定的内容取自程序的设置，设置本身保持不变。

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
退出状态：0 所有文件均已转换，1 有文件转换失败，2 用法错误，130 被中断。
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>选择“%1”后</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>已转换 1 个文件</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>已转换 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>，%n 个失败</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在开始...</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>正在处理第 %1 个文件（共 %2 个）：&quot;%3&quot;</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>正在处理第 %1 至 %2 个文件（共 %3 个）：%4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>当前文件：%1，进度：%2%</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>当前文件：%1，进度：%2%</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>找不到文件“%1”。</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>输入文件和输出文件必须不同！</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>列表中每个文件的输出文件都已存在并将保留：没有需要转换的文件。</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>无法在输出文件夹“%1”中写入文件：%2。请在选项中选择其他文件夹。</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>已停止：已转换 %1 个文件（共 %n 个）</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>用时 %2 编码了 %1 个采样（CPU：%3）（%4 倍速）</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>该文件在加入列表后已被更改；请重新添加</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>不是 CUE 文件</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>其内容不符合 CUE 文件的格式规则</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>音轨 %1 未指定文件</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>音轨 %1 在音轨 %2 结束之前就开始了</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>未指定任何音频音轨</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>显示窗口(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>最小化到托盘</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>最小化（此桌面没有系统托盘）</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>显示窗口</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <extracomment>%1 is the output file&apos;s path</extracomment>
        <translation>文件“%1”已存在。<byte value="xd"/>
<byte value="xd"/>
确定要覆盖它吗？</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>覆盖文件？</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>发生了至少一个错误。要查看日志吗？</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>要中止解码并退出吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>立即停止</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>完成后停止</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: 没有可用于打开窗口的显示器（DISPLAY 和 WAYLAND_DISPLAY 均未设置）；如需在没有显示器的情况下转换：%1 --batch 文件...（运行 %1 --help 可列出所有选项）</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>文件已不存在</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>不是 WAV 文件</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>不是 WAV 文件（%1）</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>LAME 的读取器无法打开的 %1：文件已损坏或不完整</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>不是 LAME 可读取的音频</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>不是 LAME 可读取的音频（%1）</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>不是 MPEG 音频</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>不是 MPEG 音频（%1）</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>%1 个声道：LAME 只能编码 1 个或 2 个声道</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>%1 位采样：LAME 只能读取 8 至 32 位</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>%1 位浮点采样：LAME 只能读取 32 位或 64 位</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>WAV 文件头已损坏：format 块缺失、不完整或位于采样数据之后</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>不是 MPEG 音频：其帧只占文件的 %1%</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>该 MPEG 音频的采样率从 %1 Hz 变为 %2 Hz，LAME 无法完整解码</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>WAV 文件头中的采样率为 0</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>WAV 文件头中的块大小为 0</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>WAV 文件不含 data 块</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>WAV 文件的音频编码为 %1，LAME 的读取器无法解码（会将其读成噪音）；请先用 ffmpeg 转换</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>源文件不含音频</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>其浮点采样包含无穷大或未定义的值，LAME 会将其变成静音或噪音；因此未转换</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>LAME 已结束，状态码为 %1</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>LAME 已结束，状态码为 %1：%2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>LAME 被信号 %1 终止</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>LAME 在转换任何内容之前就已结束</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>LAME 在转换任何内容之前就已结束：%1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>LAME 发现 MP3 流已损坏（比特流问题）</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>LAME 没有写出任何输出</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>输出文件不是 WAV 文件</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>输出文件不含音频</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>LAME 未报告帧数，因此无法检查输出文件</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>输出文件只有 %1 秒，而源文件有 %2 秒</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>输出文件有 %1 秒，比源文件的 %2 秒还长</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>LAME 只解码了源文件 %2 帧中的 %1 帧</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>输出文件只含 LAME 所解码的 %2 个采样中的 %1 个</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>输出文件含 %1 个采样，多于 LAME 所解码的 %2 个</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>源文件只有其文件头所声明的 %2 秒中的 %1 秒；输出文件包含了这全部内容，已保留</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>源文件的流在 %1 秒后中断，文件不完整；输出文件包含了这全部内容，已保留</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>该 Ogg 文件依次包含 %1 个流，而 LAME 只读取第一个；请先将其转换为 FLAC，例如“ffmpeg -i in.ogg out.flac”</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>源文件在 %1 秒后中断（%2）；输出文件包含此前的全部内容，已保留</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>源文件解码后的长度超过其文件头所声明的 %1 秒；输出文件未保留</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>无法解码的 %1：文件已损坏或不完整（%2）</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>本批处理中的另一个文件将写入“%1”</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>无法在“%1”中创建文件：%2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>LAME 无法在“%1”中写入输出文件</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>LAME 无法在“%1”中写入输出文件：%2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>无法将转换后的文件放到目标位置：%1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>写入标签时损坏了输出文件，该文件未保留：%1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>无法启动 LAME：%1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>无法读取 CUE 文件：%1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>CUE 文件中指定的音频文件“%1”不存在</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>CUE 文件将音轨 %1 置于“%2”的结尾之后</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>无法读取“%1”的采样直至音轨结尾：%2</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>%1 gigabytes</source>
        <translation>%1 千兆字节</translation>
    </message>
    <message>
        <source>%1 megabytes</source>
        <translation>%1 兆字节</translation>
    </message>
    <message>
        <source>%1 kilobytes</source>
        <translation>%1 千字节</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>已在列表中</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>不是本程序可转换的文件</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>未添加（%1）：%2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>1 个未找到</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n 个未找到</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>1 个已在列表中</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n 个已在列表中</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>1 个其他类型的文件</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n 个其他类型的文件</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>1 个 %1 文件</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%n 个 %1 文件</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>1 个文件未添加：</translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>%n 个文件未添加：</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Joins the counts of files not added, as in &quot;2 not found, 1 FLAC file&quot;</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>1 %1 file added: coding it again as %2 loses quality</source>
        <extracomment>%1 is the source&apos;s type in capitals (&quot;OGG&quot;), %2 the output&apos;s (&quot;MP3&quot;)</extracomment>
        <translation>已添加 1 个 %1 文件：再次编码为 %2 会损失质量</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>已添加 %n 个 %1 文件：再次编码为 %2 会损失质量</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>an empty file</source>
        <translation>空文件</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>Ogg 文件</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>RIFF 文件</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>原始 AAC 流</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>HTML 网页</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>不含音频的 ID3 标签</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>WAV 文件</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>FLAC 文件</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>AIFF 文件</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>CAF 文件</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>Wave64 文件</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>缺少文件头的 FLAC 流</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>MP4/M4A 文件</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>WMA/ASF 文件</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>WavPack 文件</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>Monkey&apos;s Audio 文件</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>TTA 文件</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>DSF 文件</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>DSDIFF 文件</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>AC-3 流</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>MP3 文件</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>失败：%1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>已创建文件夹“%1”</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>已创建输出文件夹“%1”</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>已从 %1 缩混为立体声</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>无法删除源文件：%1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>输出文件“%1”已存在并已保留；已跳过“%2”</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>将覆盖已存在的输出文件</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>未写入“%1”的专辑增益，因为本批处理并未转换该专辑的所有文件：由部分文件得出的增益对整张专辑并不正确。其新文件保留音轨增益；要让每个文件都获得专辑增益，请将该专辑的所有文件加入列表，%2重新转换</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>无法将专辑增益写入“%1”，该文件保留其音轨增益</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>无法沿用标签；音频完好无损</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>音频文件</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>WAV 文件</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>CUE 文件</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>MPEG 音频文件</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3 文件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>无法创建文件 %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>1 个文件</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>要编码的文件</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>WAV 文件</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>编码(&amp;E)</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>开始将列表中的文件编码为 MP3</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>编码完成后退出(&amp;X)</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>没有要编码的文件...</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>有 1 个文件待编码...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>有 %n 个文件待编码...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 正在编码！</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>编码完成后打开输出文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>编码完成后播放提示音(&amp;P)</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>没有要编码的文件！</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>要立即停止编码，还是在当前正在处理的文件完成后再停止？</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>编码完成</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>编码“%1”时出错！</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>用时 %1 编码了 1 个文件</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>用时 %2 编码了 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>有 1 个文件无法编码，可能是格式不正确或正被其他应用程序使用。</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>有 %n 个文件无法编码，可能是格式不正确或正被其他应用程序使用。</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>编码已完成</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Tolvane 日志</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>要解码的文件</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>MP3 文件</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>解码(&amp;D)</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>开始将列表中的文件解码为 WAV</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>解码完成后退出(&amp;X)</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>没有要解码的文件...</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>有 1 个文件待解码...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>有 %n 个文件待解码...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 正在解码！</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>解码完成后打开输出文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>解码完成后播放提示音(&amp;P)</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>没有要解码的文件！</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>要立即停止解码，还是在当前正在处理的文件完成后再停止？</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>解码完成</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>解码“%1”时出错！</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>用时 %1 解码了 1 个文件</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>用时 %2 解码了 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>有 1 个文件无法解码，可能是格式不正确或正被其他应用程序使用。</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>有 %n 个文件无法解码，可能是格式不正确或正被其他应用程序使用。</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>解码已完成</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>Mirrosk 日志</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>重试(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>忽略(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>全部(&amp;A)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全否(&amp;O)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>创建进程出错：</translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>读取 STDERR 管道出错：</translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>读取 STDOUT 管道出错：</translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>创建管道出错：</translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>未添加的文件</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>运行日志</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Error Report</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>添加文件夹</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>向列表添加文件</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>从列表中移除所选文件</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清空(&amp;L)</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>移除列表中的所有项目</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>显示选项对话框</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>打开帮助菜单</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>等待开始：</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>剩余时间：</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>批处理进度</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>添加文件夹(&amp;F)...</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>总在最前(&amp;T)</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>目录...</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>常见问题 (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>技术支持</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> 网站</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — 约 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>质量最佳，文件最大</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — 约 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>质量极高，适合在家或安静环境下聆听</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — 约 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>对大多数音乐而言与原音无异；LAME 推荐</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — 约 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — 约 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>接近原音，适合外出时聆听</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — 约 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>适合外出时聆听</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — 约 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>质量尚可，适合外出时聆听</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — 更小</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>质量较低；LAME 不建议用于音乐</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — 再小一些</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — 最小</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>文件最小，质量最低</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>与输入文件相同的文件夹(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>指定文件夹(&amp;C)</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>浏览文件夹</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>保留源文件夹结构(&amp;K)</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>拖放或添加的文件夹会连同其子文件夹一起在输出文件夹中重建；单独添加的文件直接放入输出文件夹</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>比特率</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>固定比特率(&amp;B)</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>比特率 (kbit/s)</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>质量差</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>文件小</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>质量好</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>文件大</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>可变比特率（按质量）(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>质量(&amp;Q)：</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>声道模式：</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>联合立体声</translation>
    </message>
    <message>
        <source>Forced Joint Stereo</source>
        <translation>强制联合立体声</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>处理后删除源文件(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>同时转换的文件数(&amp;F)：</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>输出文件已存在时(&amp;W)：</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>跳过：保留已有文件，不转换其源文件；覆盖：不经询问直接覆盖</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>根据标签为新文件命名：%artist%、%albumartist%、%album%、%title%、%track%、%disc%、%year%、%genre%、%filename%；/ 表示文件夹。留空：每个文件保留原名</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>命名模式</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>写入 ReplayGain 标签(&amp;R)</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>每个 MP3 都会写入其音轨的响度增益和峰值，以及其专辑的增益和峰值：专辑指同一文件夹中专辑标签相同的文件，或同一 CUE 文件中的音轨</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>每个文件保留原名。</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>第一个文件：%1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>名称在文件加入列表时生成。</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>当前比特率：%1 kbit/s</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>选择保存解码后 WAV 文件的文件夹：</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>帮助页面</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>链接 %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>未安装 HHCtrl.OCX！<byte value="xd"/>无法显示 HTMLHELP！</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>无法加载 HTMLHELP 函数！</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  剩余 %1</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 已存在。要覆盖吗？[y]es, [n]o, [a]ll, n[o]ne（是/否/全是/全否）: </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2：输出文件已存在</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>无法使用输出文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>加上 %1 后</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>版本 2.0</translation>
    </message>
</context>
<context>
    <name>TrackFeed</name>
    <message>
        <source>it cannot be read from there</source>
        <translation>无法从该位置读取</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>文件提前 %1 帧结束</translation>
    </message>
</context>
</TS>
