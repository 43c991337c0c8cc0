<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>入出力エラー %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>申し訳ありません。問題が発生しました:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>以下のエラーをお知らせください。宛先 </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>ご協力ありがとうございます。</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>オーディオのフレームが破損しています</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>オーディオのフレームの途中で終わっています</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>チャンネルを LAME がエンコードできる構成にミックスできません</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>FFmpeg が認識できるオーディオではありません</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>FFmpeg にはこのオーディオのデコーダーがありません</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>オーディオストリームが含まれていません</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>デコーダーを初期化できません</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>オーディオが含まれていません</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2 (オプションの一覧は %1 --help で表示できます)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 の処理に失敗しました: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>新しいファイルを DIR に書き込む。DIR がなければ作成する (既定: 設定の出力フォルダー)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>DIR の下に、指定したフォルダー内のフォルダー構成を再現する (Artist/Album/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>設定にかかわらず、新しいファイルをすべて DIR の直下に置く</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>N 個のファイルを同時に変換する (最大でコア数まで)</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>固定ビットレート N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>品質 N の可変ビットレート。0 (最高品質) から 9 (最小サイズ) まで</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>各 MP3 に ReplayGain を書き込む: トラックとアルバムのゲインとピーク</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>タグから新しいファイルの名前を付ける。例: &quot;%artist%/%album%/%track% - %title%&quot; (既定: ウィンドウで設定した名前のパターン。&quot;&quot; を指定すると各ファイルの元の名前のまま)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>出力ファイルが完全であることを確認したら元ファイルを削除する</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask、yes、no のいずれか: 既存の出力ファイルを上書きするか (既定は ask。端末がない場合、ask は no と同じ)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>実行ログを FILE に書き込む (指定しない場合、ログファイルは書き込まない)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>失敗したものだけを表示する</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>フォルダー名が空です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>&quot;%1&quot; は 1 以上のファイル数ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>&quot;%1&quot; は LAME のビットレート (8～320 kbit/s) ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>&quot;%1&quot; は 0～9 の品質ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>&quot;%1&quot; は ask、yes、no のいずれでもありません</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>ファイル名が空です</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>不明なオプション &quot;--%1&quot;</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 には値を指定できません</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>不明なオプション &quot;-%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>不明なオプション &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>--%1 には値 (%2) が必要です</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>--bitrate と --vbr は同時に指定できません</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>変換するファイル、フォルダー、プレイリストがありません</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>WAV などのオーディオファイル</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>MP3 ファイル</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>使い方: %1 --batch [オプション] ファイル|フォルダー|プレイリスト...
ウィンドウを開かずに、LAME で %2 を %3 ファイルに変換します。
フォルダーはその下にあるものすべてを、M3U と PLS のプレイリストはその項目を変換します。
オプションで指定しない項目はプログラムの設定に従います (設定は変更されません)。

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
終了ステータス: 0 すべてのファイルを変換、1 失敗したファイルあり、2 使い方の誤り、130 中断
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>確認する</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>「%1」を選んで</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>変換済み: 1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>変換済み: %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>、失敗: %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>開始しています...</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>%2 個中 %1 個目のファイルを処理中: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>%3 個中 %1～%2 個目のファイルを処理中: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>処理中: %1、進捗: %2%</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>処理中: %1、進捗: %2%</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>ファイル &quot;%1&quot; が見つかりません。</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>入力ファイルと出力ファイルは別のファイルにしてください。</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>リストのすべてのファイルについて出力ファイルが既に存在し、そのまま保持されます。変換するものはありません。</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>出力フォルダー &quot;%1&quot; にファイルを書き込めません: %2。設定で別のフォルダーを選んでください。</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>停止しました: %n 個中 %1 個のファイルを変換しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>%1 サンプルを %2 でエンコードしました (CPU: %3) (%4 倍速)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>リストに追加した後に変更されています。もう一度追加してください</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>CUE シートではありません</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>内容がCUE シートの書式に従っていません</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>トラック %1 にファイルが指定されていません</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>トラック %1 がトラック %2 の終わる前に始まっています</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>オーディオトラックが指定されていません</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>ウィンドウを表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>トレイに格納</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>最小化 (このデスクトップにはトレイがありません)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>ウィンドウを表示</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <extracomment>%1 is the output file&apos;s path</extracomment>
        <translation>ファイル &quot;%1&quot; は既に存在します。<byte value="xd"/>
<byte value="xd"/>
上書きしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>ファイルを上書きしますか?</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>エラーが発生しました。ログを表示しますか?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>デコードを中止して終了しますか?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>今すぐ停止</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>完了後に停止</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: ウィンドウを開くディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)。ディスプレイなしで変換するには: %1 --batch ファイル... (オプションの一覧は %1 --help で表示できます)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>ファイルがもうありません</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>WAV ファイルではありません</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>WAV ファイルではありません (%1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>LAME の読み込み処理で開けない %1 です: 破損しているか、途中で切れています</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>LAME が読み込めるオーディオではありません</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>LAME が読み込めるオーディオではありません (%1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>MPEG オーディオではありません</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>MPEG オーディオではありません (%1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>%1 チャンネル: LAME がエンコードできるのは 1 または 2 チャンネルです</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>%1 ビットのサンプル: LAME が読み込めるのは 8～32 ビットです</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>%1 ビット浮動小数点のサンプル: LAME が読み込めるのは 32 または 64 ビットです</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>WAV ヘッダーが破損しています: format チャンクがないか、途中で切れているか、サンプルの後にあります</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>MPEG オーディオではありません: フレームがファイルの %1% しか占めていません</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>サンプルレートが %1 Hz から %2 Hz に変わる MPEG オーディオのため、LAME では全体をデコードできません</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>WAV ヘッダーのサンプルレートが 0 です</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>WAV ヘッダーのブロックサイズが 0 です</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>WAV ファイルに data チャンクがありません</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>WAV ファイルのオーディオは %1 で符号化されており、LAME の読み込み処理ではデコードできません (ノイズとして読み込まれます)。先に ffmpeg で変換してください</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>元ファイルにオーディオが含まれていません</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>浮動小数点のサンプルに無限大または未定義の値が含まれており、LAME では無音やノイズになるため、変換しませんでした</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>LAME が終了コード %1 で終了しました</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>LAME が終了コード %1 で終了しました: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>LAME がシグナル %1 で終了させられました</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>LAME は何も変換しないうちに終了しました</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>LAME は何も変換しないうちに終了しました: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>LAME が MP3 ストリームの破損を検出しました (ビットストリームの問題)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>LAME は何も出力しませんでした</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>出力ファイルが WAV ファイルではありません</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>出力ファイルにオーディオが含まれていません</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>LAME がフレーム数を報告しなかったため、出力ファイルを検証できません</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>出力ファイルには元ファイルの %2 秒のうち %1 秒しかありません</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>出力ファイルは %1 秒あり、元ファイルの %2 秒より長くなっています</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>LAME は元ファイルの %2 フレームのうち %1 フレームしかデコードしませんでした</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>出力ファイルには LAME がデコードした %2 サンプルのうち %1 サンプルしかありません</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>出力ファイルには %1 サンプルあり、LAME がデコードした %2 サンプルより多くなっています</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>元ファイルにはヘッダーが示す %2 秒のうち %1 秒しかありません。出力ファイルにはその全体が含まれており、保持しました</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>元ファイルのストリームが %1 秒で途切れており、ファイルが途中で切れています。出力ファイルにはその全体が含まれており、保持しました</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>Ogg ファイルには %1 個のストリームが連続して含まれていますが、LAME が読み込むのは最初のストリームだけです。先に FLAC に変換してください (例: &quot;ffmpeg -i in.ogg out.flac&quot;)</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>元ファイルが %1 秒で途切れています (%2)。出力ファイルにはそこまでの全体が含まれており、保持しました</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>元ファイルをデコードするとヘッダーに記載された %1 秒より長くなります。出力ファイルは保持しませんでした</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>デコードできない %1 です: 破損しているか、途中で切れています (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>このバッチの別のファイルが &quot;%1&quot; に書き込まれます</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>&quot;%1&quot; にファイルを作成できません: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>LAME は &quot;%1&quot; に出力ファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>LAME は &quot;%1&quot; に出力ファイルを書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>変換したファイルを所定の場所に置けませんでした: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>タグの書き込みで出力ファイルが破損したため、保持しませんでした: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>LAME を起動できませんでした: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>CUE シートを読み込めません: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>CUE シートに指定されたオーディオファイル &quot;%1&quot; がありません</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>CUE シートでトラック %1 が &quot;%2&quot; の終端より後に置かれています</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>&quot;%1&quot; のサンプルをトラックの終わりまで読み込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>%1 gigabytes</source>
        <translation>%1 ギガバイト</translation>
    </message>
    <message>
        <source>%1 megabytes</source>
        <translation>%1 メガバイト</translation>
    </message>
    <message>
        <source>%1 kilobytes</source>
        <translation>%1 キロバイト</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>既にリストにあります</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>このプログラムで変換できるファイルではありません</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>追加しませんでした (%1): %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>見つからないファイル 1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>見つからないファイル %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>リストに追加済みのファイル 1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>リストに追加済みのファイル %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>他の形式のファイル 1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>他の形式のファイル %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>%1 ファイル 1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%1 ファイル %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>1 個のファイルを追加しませんでした: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>%n 個のファイルを追加しませんでした: </numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Joins the counts of files not added, as in &quot;2 not found, 1 FLAC file&quot;</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>1 %1 file added: coding it again as %2 loses quality</source>
        <extracomment>%1 is the source&apos;s type in capitals (&quot;OGG&quot;), %2 the output&apos;s (&quot;MP3&quot;)</extracomment>
        <translation>%1 ファイルを 1 個追加しました: %2 に再エンコードすると品質が低下します</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>%1 ファイルを %n 個追加しました: %2 に再エンコードすると品質が低下します</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>an empty file</source>
        <translation>空のファイル</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>Ogg ファイル</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>RIFF ファイル</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>生の AAC ストリーム</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>HTML ページ</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>テキストファイル</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>オーディオのない ID3 タグ</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>WAV ファイル</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>FLAC ファイル</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>AIFF ファイル</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>CAF ファイル</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>Wave64 ファイル</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>ヘッダーのない FLAC ストリーム</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>MP4/M4A ファイル</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>WMA/ASF ファイル</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>WavPack ファイル</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>Monkey&apos;s Audio ファイル</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>TTA ファイル</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>DSF ファイル</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>DSDIFF ファイル</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>AC-3 ストリーム</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>MP3 ファイル</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>失敗: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>フォルダー &quot;%1&quot; を作成しました</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>出力フォルダー &quot;%1&quot; を作成しました</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>%1 からステレオにダウンミックスしました</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>元ファイルを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>出力ファイル &quot;%1&quot; が既に存在するため保持し、&quot;%2&quot; はスキップしました</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>既存の出力ファイルを上書きします</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>&quot;%1&quot; のアルバムゲインは書き込みませんでした。このバッチでアルバムのすべてのファイルを変換したわけではなく、アルバムの一部から求めたゲインはアルバム全体には正しくないためです。新しいファイルにはトラックゲインが残ります。すべてのファイルにアルバムゲインを付けるには、アルバムのすべてのファイルをリストに追加し、%2もう一度変換してください</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>&quot;%1&quot; にアルバムゲインを書き込めませんでした。トラックゲインはそのまま残ります</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>タグを引き継げませんでしたが、オーディオは完全です</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>オーディオファイル</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>WAV ファイル</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>CUE シート</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>MPEG オーディオファイル</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3 ファイル</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>ファイル %1 を作成できません</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>ファイル 1 個</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>ファイル %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>エンコードするファイル</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>WAV ファイル</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>変換(&amp;E)</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>リストのファイルを MP3 にエンコードします</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>エンコード完了後に終了(&amp;X)</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>エンコードするファイルがありません...</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>エンコードするファイル: 1 個...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>エンコードするファイル: %n 個...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 は現在エンコード中です。</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>エンコード完了後に出力フォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>エンコード完了時にサウンドを鳴らす(&amp;P)</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>エンコードするファイルがありません。</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>エンコードを今すぐ停止しますか? それとも処理中のファイルが完了してから停止しますか?</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>エンコードが完了しました</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>&quot;%1&quot; のエンコード中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>1 個のファイルを %1 でエンコードしました</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n 個のファイルを %2 でエンコードしました</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>1 個のファイルをエンコードできませんでした。形式が正しくないか、他のアプリケーションで使用中の可能性があります。</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n 個のファイルをエンコードできませんでした。形式が正しくないか、他のアプリケーションで使用中の可能性があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>エンコード完了</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Tolvane ログ</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>デコードするファイル</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>MP3 ファイル</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>変換(&amp;D)</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>リストのファイルを WAV にデコードします</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>デコード完了後に終了(&amp;X)</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>デコードするファイルがありません...</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>デコードするファイル: 1 個...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>デコードするファイル: %n 個...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 は現在デコード中です。</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>デコード完了後に出力フォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>デコード完了時にサウンドを鳴らす(&amp;P)</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>デコードするファイルがありません。</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>デコードを今すぐ停止しますか? それとも処理中のファイルが完了してから停止しますか?</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>デコードが完了しました</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>&quot;%1&quot; のデコード中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>1 個のファイルを %1 でデコードしました</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n 個のファイルを %2 でデコードしました</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>1 個のファイルをデコードできませんでした。形式が正しくないか、他のアプリケーションで使用中の可能性があります。</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>%n 個のファイルをデコードできませんでした。形式が正しくないか、他のアプリケーションで使用中の可能性があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>デコード完了</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>Mirrosk ログ</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>再試行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;A)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>すべていいえ(&amp;O)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>すべてはい(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>プロセスの作成エラー: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>STDERR パイプの読み込みエラー: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>STDOUT パイプの読み込みエラー: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>パイプの作成エラー: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>追加しなかったファイル</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>実行ログ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Error Report</source>
        <translation>エラーレポート</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>フォルダーを追加</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>リストにファイルを追加</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>選択したファイルをリストから削除</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>リストの項目をすべて削除</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>設定(&amp;O)</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>設定ダイアログを表示</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>ヘルプメニューを開く</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>開始待ち:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>残り時間:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>バッチの進捗</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>中止(&amp;C)</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>フォルダーを追加(&amp;F)...</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>常に最前面に表示(&amp;T)</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>目次...</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>よくある質問 (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>テクニカルサポート</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> のウェブサイト</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — 約 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>最高品質、ファイルサイズ最大</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — 約 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>非常に高品質。自宅など静かな環境で聴く用途向け</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — 約 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>ほとんどの音楽で原音と同等の品質。LAME の推奨</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — 約 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — 約 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>原音に近い品質。外出先で聴く用途向け</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — 約 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>外出先で聴く用途向け</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — 約 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>実用的な品質。外出先で聴く用途向け</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — 小さめ</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>品質は低め。LAME は音楽には推奨していません</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — さらに小さい</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — 最小</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>ファイルサイズ最小、最低品質</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>出力フォルダーの選択</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>入力ファイルと同じフォルダー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>フォルダーを指定(&amp;C)</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>フォルダーを参照</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>元のフォルダー構成を保つ(&amp;K)</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>ドロップまたは追加したフォルダーは、サブフォルダーごと出力フォルダー内に再現されます。個別に追加したファイルは出力フォルダーの直下に置かれます</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>固定ビットレート(&amp;B)</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>ビットレート (kbit/s)</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>低品質</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>小さいファイル</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>大きいファイル</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>可変ビットレート (品質指定)(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>品質(&amp;Q):</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>チャンネルモード:</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>ジョイントステレオ</translation>
    </message>
    <message>
        <source>Forced Joint Stereo</source>
        <translation>強制ジョイントステレオ</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>処理後に元ファイルを削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>同時に変換するファイル数(&amp;F):</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>出力ファイルが既にある場合(&amp;W):</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>スキップ: 既存のファイルを残し、その元ファイルは変換しません。上書き: 確認せずに上書きします</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>タグから新しいファイルの名前を付けます: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%。/ でフォルダーを作ります。空欄: 各ファイルの元の名前のまま</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>名前のパターン</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>ReplayGain タグを書き込む(&amp;R)</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>各 MP3 に、トラックのラウドネスのゲインとピーク、およびアルバムのゲインとピークを書き込みます。アルバムとは、同じフォルダー内で同じアルバムタグを持つファイル、または 1 つのCUE シートのトラックです</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>各ファイルは元の名前のままです。</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>最初のファイル: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>名前はファイルをリストに追加したときに決まります。</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>現在のビットレート: %1 kbit/s</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>デコードした WAV ファイルの保存先フォルダーを選択してください:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>ヘルプページ</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>リンク %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX がインストールされていません。<byte value="xd"/> HTMLHELP を表示できません。</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>HTMLHELP 関数を読み込めません。</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n ファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  残り %1</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 は既に存在します。上書きしますか? [y]es, [n]o, [a]ll, n[o]ne (はい/いいえ/すべてはい/すべていいえ): </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2: 出力ファイルが既に存在します</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>出力フォルダー &quot;%1&quot; を使用できません: %2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>%1 を付けて</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>バージョン 2.0</translation>
    </message>
</context>
<context>
    <name>TrackFeed</name>
    <message>
        <source>it cannot be read from there</source>
        <translation>その位置から読み込めません</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>ファイルが %1 フレーム早く終わっています</translation>
    </message>
</context>
</TS>
