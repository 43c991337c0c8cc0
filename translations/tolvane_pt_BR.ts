<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>We are sorry that a problem has encounted:</source>
        <translation>Lamentamos, mas ocorreu um problema:</translation>
    </message>
    <message>
        <source>Please tell me the Error to </source>
        <translation>Por favor, informe este erro para </translation>
    </message>
    <message>
        <source>Thank you.</source>
        <translation>Obrigado.</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>a frame of its audio is damaged</source>
        <translation>um quadro do áudio está danificado</translation>
    </message>
    <message>
        <source>it ends inside a frame of its audio</source>
        <translation>ele termina no meio de um quadro de áudio</translation>
    </message>
    <message>
        <source>its channels cannot be mixed to what LAME encodes</source>
        <translation>seus canais não podem ser mixados para o que o LAME codifica</translation>
    </message>
    <message>
        <source>not audio FFmpeg knows</source>
        <translation>não é um áudio que o FFmpeg conheça</translation>
    </message>
    <message>
        <source>FFmpeg has no decoder for its audio</source>
        <translation>o FFmpeg não tem decodificador para esse áudio</translation>
    </message>
    <message>
        <source>it holds no audio stream</source>
        <translation>ele não contém nenhum fluxo de áudio</translation>
    </message>
    <message>
        <source>its decoder cannot be set up</source>
        <translation>não é possível configurar seu decodificador</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <translation>ele não contém áudio</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command, %2 what is wrong with its options</extracomment>
        <translation>%1: %2 (%1 --help lista as opções)</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falhou: %2</translation>
    </message>
</context>
<context>
    <name>BatchOptions</name>
    <message>
        <source>write the new files into DIR, made when missing (default: the settings&apos; output folder)</source>
        <translation>grava os novos arquivos em DIR, criada se não existir (padrão: a pasta de saída das configurações)</translation>
    </message>
    <message>
        <source>below DIR, keep the folders that a named folder holds (Artist/Album/...)</source>
        <translation>dentro de DIR, mantém as pastas contidas em uma pasta indicada (Artista/Álbum/...)</translation>
    </message>
    <message>
        <source>put every new file straight into DIR, whatever the settings say</source>
        <translation>coloca cada novo arquivo diretamente em DIR, independentemente das configurações</translation>
    </message>
    <message>
        <source>convert N files at once, at most one per core</source>
        <translation>converte N arquivos ao mesmo tempo, no máximo um por núcleo</translation>
    </message>
    <message>
        <source>constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</source>
        <translation>taxa de bits constante de N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320</translation>
    </message>
    <message>
        <source>variable bitrate of quality N, from 0 (best) to 9 (smallest)</source>
        <translation>taxa de bits variável com qualidade N, de 0 (melhor) a 9 (menor)</translation>
    </message>
    <message>
        <source>write each MP3&apos;s ReplayGain: its track&apos;s and its album&apos;s gain and peak</source>
        <translation>grava o ReplayGain de cada MP3: ganho e pico da faixa e do álbum</translation>
    </message>
    <message>
        <source>name the new files from their tags, as in &quot;%artist%/%album%/%track% - %title%&quot; (default: the window&apos;s name pattern; &quot;&quot; keeps each file&apos;s own name)</source>
        <translation>nomeia os novos arquivos a partir das tags, como em &quot;%artist%/%album%/%track% - %title%&quot; (padrão: o modelo de nomes da janela; &quot;&quot; mantém o nome de cada arquivo)</translation>
    </message>
    <message>
        <source>delete each source once its output was verified whole</source>
        <translation>exclui cada arquivo de origem assim que sua saída for verificada como completa</translation>
    </message>
    <message>
        <source>ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)</source>
        <translation>ask, yes ou no: substitui as saídas que já existem (padrão ask; sem terminal, ask equivale a no)</translation>
    </message>
    <message>
        <source>write the run log to FILE (without it, a batch writes no log file)</source>
        <translation>grava o registro em FILE (sem esta opção, o lote não grava arquivo de registro)</translation>
    </message>
    <message>
        <source>print failures only</source>
        <translation>mostra apenas as falhas</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>the folder is empty</source>
        <translation>o nome da pasta está vazio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of files from 1 up</source>
        <translation>&quot;%1&quot; não é um número de arquivos a partir de 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of LAME&apos;s bitrates (8 to 320 kbit/s)</source>
        <translation>&quot;%1&quot; não é uma das taxas de bits do LAME (8 a 320 kbit/s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quality from 0 to 9</source>
        <translation>&quot;%1&quot; não é uma qualidade de 0 a 9</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not ask, yes or no</source>
        <translation>&quot;%1&quot; não é ask, yes ou no</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>o nome do arquivo está vazio</translation>
    </message>
    <message>
        <source>unknown option &quot;--%1&quot;</source>
        <translation>opção desconhecida &quot;--%1&quot;</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 não aceita valor</translation>
    </message>
    <message>
        <source>unknown option &quot;-%1&quot;</source>
        <translation>opção desconhecida &quot;-%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opção desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 needs a value (%2)</source>
        <translation>--%1 requer um valor (%2)</translation>
    </message>
    <message>
        <source>--bitrate and --vbr cannot both be given</source>
        <translation>--bitrate e --vbr não podem ser usados juntos</translation>
    </message>
    <message>
        <source>no files, folders or playlists to convert</source>
        <translation>nenhum arquivo, pasta ou playlist para converter</translation>
    </message>
    <message>
        <source>WAV and other sound files</source>
        <translation>arquivos WAV e outros arquivos de som</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>arquivos MP3</translation>
    </message>
    <message>
        <source>Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...
Converts %2 into %3 files with LAME, without a window.
Folders are converted with everything below them; M3U and PLS playlists for their entries.
What no option says comes from the program&apos;s settings, which stay as they are.

</source>
        <extracomment>The head of --help; %1 is the program&apos;s command, %2 what it reads, %3 the output type (&quot;MP3&quot;). The words in capitals in the first line name what the user types and may be translated; the options stay as they are.</extracomment>
        <translation>Uso: %1 --batch [OPÇÕES] ARQUIVO|PASTA|PLAYLIST...
Converte %2 em arquivos %3 com o LAME, sem janela.
As pastas são convertidas com tudo o que contêm; as playlists M3U e PLS, com suas entradas.
O que nenhuma opção indica vem das configurações do programa, que permanecem inalteradas.

</translation>
    </message>
    <message>
        <source>
Exit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.
</source>
        <translation>
Status de saída: 0 todos os arquivos convertidos, 1 um arquivo falhou, 2 erro de uso, 130 interrompido.
</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option&apos;s choice &quot;Replace&quot;</extracomment>
        <translation>com %1</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>1 arquivo convertido</translation>
    </message>
    <message numerus="yes">
        <source>%n files converted</source>
        <translation>
            <numerusform>%n arquivo convertido</numerusform>
            <numerusform>%n arquivos convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n failed</source>
        <extracomment>Follows &quot;12 files converted&quot; in the same line</extracomment>
        <translation>
            <numerusform>, %n falhou</numerusform>
            <numerusform>, %n falharam</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Working on file %1 of %2: &quot;%3&quot;</source>
        <extracomment>The status line; %1 the file&apos;s number, %2 the batch&apos;s count, %3 the file name</extracomment>
        <translation>Processando o arquivo %1 de %2: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Working on files %1 to %2 of %3: %4</source>
        <extracomment>The status line; %1 and %2 the first and last file&apos;s number, %3 the count, %4 the quoted names</extracomment>
        <translation>Processando os arquivos %1 a %2 de %3: %4</translation>
    </message>
    <message>
        <source>Current file:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file name, %2 a percentage</extracomment>
        <translation>Arquivo atual: %1, concluído: %2%</translation>
    </message>
    <message>
        <source>Current files:%1, Percent: %2%</source>
        <extracomment>The tray icon&apos;s tooltip, cut at 62 characters; %1 the file names, %2 a percentage</extracomment>
        <translation>Arquivos atuais: %1, concluído: %2%</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; couldn&apos;t be found.</source>
        <extracomment>%1 is the converter&apos;s path</extracomment>
        <translation>O arquivo &quot;%1&quot; não foi encontrado.</translation>
    </message>
    <message>
        <source>Input file and output file must be different!</source>
        <translation>O arquivo de entrada e o de saída devem ser diferentes!</translation>
    </message>
    <message>
        <source>Every listed file&apos;s output exists already and is kept: there is nothing to convert.</source>
        <translation>A saída de cada arquivo da lista já existe e será mantida: não há nada para converter.</translation>
    </message>
    <message>
        <source>No file can be written in the output folder &quot;%1&quot;: %2. Choose another folder in the Options.</source>
        <extracomment>%1 is the output folder, %2 the system&apos;s reason</extracomment>
        <translation>Não é possível gravar arquivos na pasta de saída &quot;%1&quot;: %2. Escolha outra pasta nas Opções.</translation>
    </message>
</context>
<context>
    <name>ConversionCompletion</name>
    <message numerus="yes">
        <source>Stopped: %1 of %n files converted</source>
        <extracomment>The run log&apos;s last line after a stop; %1 is the number of files converted, %n the batch&apos;s count</extracomment>
        <translation>
            <numerusform>Interrompido: %1 de %n arquivo convertido</numerusform>
            <numerusform>Interrompido: %1 de %n arquivos convertidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoded %1 samples in %2 (CPU: %3) (%4 x)</source>
        <extracomment>A line of the run log after each file; %1 the samples, %2 the time taken, %3 the processor time, %4 the speed</extracomment>
        <translation>%1 amostras codificadas em %2 (CPU: %3) (%4 x)</translation>
    </message>
</context>
<context>
    <name>ConversionKind</name>
    <message>
        <source>it changed since it was listed; add it again</source>
        <translation>ele foi alterado desde que entrou na lista; adicione-o novamente</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>not a cue sheet</source>
        <translation>não é um arquivo CUE</translation>
    </message>
    <message>
        <source>its text does not follow the cue sheet&apos;s rules</source>
        <translation>seu texto não segue as regras de um arquivo CUE</translation>
    </message>
    <message>
        <source>track %1 names no file</source>
        <translation>a faixa %1 não indica nenhum arquivo</translation>
    </message>
    <message>
        <source>track %1 begins before track %2 ends</source>
        <translation>a faixa %1 começa antes do fim da faixa %2</translation>
    </message>
    <message>
        <source>it names no audio tracks</source>
        <translation>ele não indica nenhuma faixa de áudio</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>&amp;ShowWindow</source>
        <translation>&amp;Mostrar janela</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Send to tray</source>
        <translation>Enviar para a bandeja</translation>
    </message>
    <message>
        <source>Minimize (this desktop has no tray)</source>
        <translation>Minimizar (este ambiente não tem bandeja do sistema)</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostrar janela</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Are you sure overwrite it?</source>
        <extracomment>%1 is the output file&apos;s path</extracomment>
        <translation>O arquivo &quot;%1&quot; já existe.<byte value="xd"/>
<byte value="xd"/>
Tem certeza de que deseja sobrescrevê-lo?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Sobrescrever o arquivo?</translation>
    </message>
    <message>
        <source>At least one error occurred. Do you want to view the log?</source>
        <translation>Ocorreu pelo menos um erro. Deseja ver o registro?</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A message box&apos;s caption, lower case as the program has always written it</extracomment>
        <translation>aviso</translation>
    </message>
    <message>
        <source>Would you want to abort decoding and exit?</source>
        <translation>Deseja interromper a decodificação e sair?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Parar agora</translation>
    </message>
    <message>
        <source>When done</source>
        <translation>Ao terminar</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>%1: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to convert without one: %1 --batch FILE... (%1 --help lists the options)</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY, WAYLAND_DISPLAY, --batch and --help stay as they are</extracomment>
        <translation>%1: não há tela em que abrir uma janela (nem DISPLAY nem WAYLAND_DISPLAY estão definidas); para converter sem janela: %1 --batch ARQUIVO... (%1 --help lista as opções)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>the file is no longer there</source>
        <translation>o arquivo não está mais lá</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known.</extracomment>
        <translation>não é um arquivo WAV</translation>
    </message>
    <message>
        <source>not a WAV file (%1)</source>
        <translation>não é um arquivo WAV (%1)</translation>
    </message>
    <message>
        <source>%1 that LAME&apos;s reader cannot open: it is damaged or cut short</source>
        <extracomment>Why a file failed (run log and terminal). A kind LAME&apos;s reader takes, which it cannot open; %1, %2 in order: the kind.</extracomment>
        <translation>%1 que o leitor do LAME não consegue abrir: o arquivo está danificado ou truncado</translation>
    </message>
    <message>
        <source>not audio LAME reads</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>não é um áudio que o LAME leia</translation>
    </message>
    <message>
        <source>not audio LAME reads (%1)</source>
        <translation>não é um áudio que o LAME leia (%1)</translation>
    </message>
    <message>
        <source>not MPEG audio</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: what the file is instead, when that is known. (as for &quot;not a WAV file&quot;)</extracomment>
        <translation>não é áudio MPEG</translation>
    </message>
    <message>
        <source>not MPEG audio (%1)</source>
        <translation>não é áudio MPEG (%1)</translation>
    </message>
    <message>
        <source>%1 channels: LAME encodes one or two</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the channel count.</extracomment>
        <translation>%1 canais: o LAME codifica um ou dois</translation>
    </message>
    <message>
        <source>%1-bit samples: LAME reads 8 to 32 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the bits per sample.</extracomment>
        <translation>amostras de %1 bits: o LAME lê de 8 a 32 bits</translation>
    </message>
    <message>
        <source>%1-bit floating-point samples: LAME reads 32 or 64 bits</source>
        <extracomment>Why a file failed (run log and terminal). %1 the bits per sample.</extracomment>
        <translation>amostras de ponto flutuante de %1 bits: o LAME lê 32 ou 64 bits</translation>
    </message>
    <message>
        <source>the WAV header is damaged: its format chunk is missing, cut short or after the samples</source>
        <translation>o cabeçalho WAV está danificado: o bloco de formato está ausente, truncado ou depois das amostras</translation>
    </message>
    <message>
        <source>not MPEG audio: its frames cover only %1% of the file</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the share of the file, between its tags, that its MPEG frames cover.</extracomment>
        <translation>não é áudio MPEG: seus quadros cobrem apenas %1% do arquivo</translation>
    </message>
    <message>
        <source>MPEG audio whose sample rate changes from %1 to %2 Hz, which LAME cannot decode whole</source>
        <extracomment>Why a file failed (run log and terminal). MPEG audio whose frames change their sample rate; %1, %2 in order: the first rate, then the one it changes to.</extracomment>
        <translation>áudio MPEG cuja taxa de amostragem muda de %1 para %2 Hz, que o LAME não consegue decodificar por inteiro</translation>
    </message>
    <message>
        <source>a sample rate of 0 in the WAV header</source>
        <translation>uma taxa de amostragem de 0 no cabeçalho WAV</translation>
    </message>
    <message>
        <source>a block size of 0 in the WAV header</source>
        <translation>um tamanho de bloco de 0 no cabeçalho WAV</translation>
    </message>
    <message>
        <source>the WAV file holds no data chunk</source>
        <translation>o arquivo WAV não contém bloco de dados</translation>
    </message>
    <message>
        <source>the WAV file&apos;s audio is coded as %1, which LAME&apos;s reader cannot decode (it would read it as noise); convert it with ffmpeg first</source>
        <extracomment>Why a file failed (run log and terminal). A WAV file whose coding LAME&apos;s reader cannot decode; %1, %2 in order: the format tag.</extracomment>
        <translation>o áudio do arquivo WAV está codificado como %1, que o leitor do LAME não consegue decodificar (ele o leria como ruído); converta-o antes com o ffmpeg</translation>
    </message>
    <message>
        <source>the source holds no audio</source>
        <translation>a origem não contém áudio</translation>
    </message>
    <message>
        <source>its floating-point samples include infinite or undefined values, which LAME would turn into silence or noise; it was not converted</source>
        <translation>suas amostras de ponto flutuante incluem valores infinitos ou indefinidos, que o LAME transformaria em silêncio ou ruído; o arquivo não foi convertido</translation>
    </message>
    <message>
        <source>LAME ended with status %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the status, then LAME&apos;s last words when it said anything.</extracomment>
        <translation>o LAME terminou com status %1</translation>
    </message>
    <message>
        <source>LAME ended with status %1: %2</source>
        <translation>o LAME terminou com status %1: %2</translation>
    </message>
    <message>
        <source>LAME was ended by signal %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the signal&apos;s number.</extracomment>
        <translation>o LAME foi encerrado pelo sinal %1</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: LAME&apos;s last words, when it said anything.</extracomment>
        <translation>o LAME terminou antes de converter qualquer coisa</translation>
    </message>
    <message>
        <source>LAME ended before it converted anything: %1</source>
        <translation>o LAME terminou antes de converter qualquer coisa: %1</translation>
    </message>
    <message>
        <source>LAME found the MP3 stream damaged (bitstream problem)</source>
        <translation>o LAME encontrou o fluxo MP3 danificado (problema no bitstream)</translation>
    </message>
    <message>
        <source>LAME wrote no output</source>
        <translation>o LAME não gravou nenhuma saída</translation>
    </message>
    <message>
        <source>the output is no WAV file</source>
        <translation>a saída não é um arquivo WAV</translation>
    </message>
    <message>
        <source>the output holds no audio</source>
        <translation>a saída não contém áudio</translation>
    </message>
    <message>
        <source>LAME reported no frame count, so the output cannot be checked</source>
        <translation>o LAME não informou o número de quadros, então não é possível verificar a saída</translation>
    </message>
    <message>
        <source>the output holds %1 s of the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output&apos;s and the source&apos;s seconds.</extracomment>
        <translation>a saída contém %1 s dos %2 s da origem</translation>
    </message>
    <message>
        <source>the output holds %1 s, more than the %2 s in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for EncodedShort.</extracomment>
        <translation>a saída contém %1 s, mais que os %2 s da origem</translation>
    </message>
    <message>
        <source>LAME decoded %1 of the %2 frames in the source</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the frames decoded and those announced.</extracomment>
        <translation>o LAME decodificou %1 dos %2 quadros da origem</translation>
    </message>
    <message>
        <source>the output holds %1 of the %2 samples LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the samples written and those decoded.</extracomment>
        <translation>a saída contém %1 das %2 amostras que o LAME decodificou</translation>
    </message>
    <message>
        <source>the output holds %1 samples, more than the %2 LAME decoded</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 as for DecodedSamplesShort.</extracomment>
        <translation>a saída contém %1 amostras, mais que as %2 que o LAME decodificou</translation>
    </message>
    <message>
        <source>the source holds %1 s of the %2 s its header announces; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the seconds the source holds and those its header announces; the output was kept.</extracomment>
        <translation>a origem contém %1 s dos %2 s anunciados no cabeçalho; a saída contém tudo isso e foi mantida</translation>
    </message>
    <message>
        <source>the source&apos;s stream breaks off after %1 s, so the file was cut short; the output holds all of it and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A stream that breaks off within its last Ogg page or MPEG frame; %1, %2 in order: the seconds it holds. The output was kept.</extracomment>
        <translation>o fluxo da origem se interrompe após %1 s, portanto o arquivo está truncado; a saída contém tudo isso e foi mantida</translation>
    </message>
    <message>
        <source>the Ogg file holds %1 streams one after another, and LAME reads only the first; convert it to FLAC first, as in &quot;ffmpeg -i in.ogg out.flac&quot;</source>
        <extracomment>Why a file failed (run log and terminal). An Ogg file of streams one after another; %1, %2 in order: how many.</extracomment>
        <translation>o arquivo Ogg contém %1 fluxos em sequência e o LAME lê apenas o primeiro; converta-o antes para FLAC, como em &quot;ffmpeg -i in.ogg out.flac&quot;</translation>
    </message>
    <message>
        <source>the source breaks off after %1 s (%2); the output holds all of it before that and was kept</source>
        <extracomment>Why a file failed (run log and terminal). A source FFmpeg decodes that breaks off; %1, %2 in order: the seconds before it, then why. The output was kept.</extracomment>
        <translation>a origem se interrompe após %1 s (%2); a saída contém tudo o que vem antes e foi mantida</translation>
    </message>
    <message>
        <source>the source decodes to more than the %1 s its header states; the output was not kept</source>
        <extracomment>Why a file failed (run log and terminal). A source that decodes to more than its header states; %1, %2 in order: the seconds it states.</extracomment>
        <translation>a origem decodificada excede os %1 s indicados no cabeçalho; a saída não foi mantida</translation>
    </message>
    <message>
        <source>%1 that cannot be decoded: it is damaged or cut short (%2)</source>
        <extracomment>Why a file failed (run log and terminal). A kind FFmpeg decodes, which it cannot open; %1, %2 in order: the kind, then FFmpeg&apos;s reason.</extracomment>
        <translation>%1 que não pode ser decodificado: o arquivo está danificado ou truncado (%2)</translation>
    </message>
    <message>
        <source>another file of this batch is written to &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the output another file of the same batch writes.</extracomment>
        <translation>outro arquivo deste lote é gravado em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no file can be made in &quot;%1&quot;: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the folder, then why.</extracomment>
        <translation>não é possível criar arquivos em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;</source>
        <extracomment>Why a file failed (run log and terminal). LAME could not write all of its output; %1, %2 in order: the folder, then why when the system tells.</extracomment>
        <translation>o LAME não conseguiu gravar a saída em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>LAME could not write the output in &quot;%1&quot;: %2</source>
        <translation>o LAME não conseguiu gravar a saída em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the converted file could not be put in place: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: why.</extracomment>
        <translation>não foi possível colocar o arquivo convertido no lugar: %1</translation>
    </message>
    <message>
        <source>writing the tags damaged the output, which was not kept: %1</source>
        <extracomment>Why a file failed (run log and terminal). The output was whole until its tags were written; %1, %2 in order: what its check found then.</extracomment>
        <translation>a gravação das tags danificou a saída, que não foi mantida: %1</translation>
    </message>
    <message>
        <source>LAME could not be started: %1</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the error the start raised.</extracomment>
        <translation>não foi possível iniciar o LAME: %1</translation>
    </message>
    <message>
        <source>the cue sheet cannot be read: %1</source>
        <extracomment>Why a file failed (run log and terminal). A cue sheet that cannot be read as one; %1, %2 in order: why.</extracomment>
        <translation>não é possível ler o arquivo CUE: %1</translation>
    </message>
    <message>
        <source>the audio file &quot;%1&quot; that the cue sheet names is not there</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the name of the file the sheet names that is not there.</extracomment>
        <translation>o arquivo de áudio &quot;%1&quot; indicado no arquivo CUE não existe</translation>
    </message>
    <message>
        <source>the cue sheet places track %1 after the end of &quot;%2&quot;</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s number and its file; the sheet places the track after the file&apos;s end.</extracomment>
        <translation>o arquivo CUE coloca a faixa %1 depois do fim de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the samples of &quot;%1&quot; could not be read to the track&apos;s end: %2</source>
        <extracomment>Why a file failed (run log and terminal). %1, %2 in order: the track&apos;s file, then why its samples could not be read to the end.</extracomment>
        <translation>não foi possível ler as amostras de &quot;%1&quot; até o fim da faixa: %2</translation>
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
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>já está na lista</translation>
    </message>
    <message>
        <source>not a file this program converts</source>
        <translation>não é um arquivo que este programa converta</translation>
    </message>
    <message>
        <source>not added, %1: %2</source>
        <extracomment>A line of the run log or the terminal; %1 is why, %2 the file&apos;s path</extracomment>
        <translation>não adicionado, %1: %2</translation>
    </message>
    <message>
        <source>1 not found</source>
        <translation>1 não encontrado</translation>
    </message>
    <message numerus="yes">
        <source>%n not found</source>
        <translation>
            <numerusform>%n não encontrado</numerusform>
            <numerusform>%n não encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>1 already in the list</source>
        <translation>1 já na lista</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n já na lista</numerusform>
            <numerusform>%n já na lista</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file of another type</source>
        <translation>1 arquivo de outro tipo</translation>
    </message>
    <message numerus="yes">
        <source>%n files of another type</source>
        <translation>
            <numerusform>%n arquivo de outro tipo</numerusform>
            <numerusform>%n arquivos de outro tipo</numerusform>
        </translation>
    </message>
    <message>
        <source>1 %1 file</source>
        <extracomment>%1 is a file type in capitals, as &quot;FLAC&quot;</extracomment>
        <translation>1 arquivo %1</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files</source>
        <translation>
            <numerusform>%n arquivo %1</numerusform>
            <numerusform>%n arquivos %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file not added: </source>
        <translation>1 arquivo não adicionado: </translation>
    </message>
    <message numerus="yes">
        <source>%n files not added: </source>
        <translation>
            <numerusform>%n arquivo não adicionado: </numerusform>
            <numerusform>%n arquivos não adicionados: </numerusform>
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
        <translation>1 arquivo %1 adicionado: codificá-lo novamente como %2 reduz a qualidade</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 files added: coding them again as %2 loses quality</source>
        <translation>
            <numerusform>%n arquivo %1 adicionado: codificá-lo novamente como %2 reduz a qualidade</numerusform>
            <numerusform>%n arquivos %1 adicionados: codificá-los novamente como %2 reduz a qualidade</numerusform>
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
        <translation>um arquivo vazio</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>um arquivo Ogg</translation>
    </message>
    <message>
        <source>a RIFF file</source>
        <translation>um arquivo RIFF</translation>
    </message>
    <message>
        <source>a raw AAC stream</source>
        <translation>um fluxo AAC bruto</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>uma página HTML</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>um arquivo de texto</translation>
    </message>
    <message>
        <source>an ID3 tag without audio</source>
        <translation>uma tag ID3 sem áudio</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>um arquivo WAV</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>um arquivo FLAC</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>um arquivo AIFF</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>um arquivo CAF</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>um arquivo Wave64</translation>
    </message>
    <message>
        <source>a FLAC stream without its header</source>
        <translation>um fluxo FLAC sem cabeçalho</translation>
    </message>
    <message>
        <source>an MP4/M4A file</source>
        <translation>um arquivo MP4/M4A</translation>
    </message>
    <message>
        <source>a WMA/ASF file</source>
        <translation>um arquivo WMA/ASF</translation>
    </message>
    <message>
        <source>a WavPack file</source>
        <translation>um arquivo WavPack</translation>
    </message>
    <message>
        <source>a Monkey&apos;s Audio file</source>
        <translation>um arquivo Monkey&apos;s Audio</translation>
    </message>
    <message>
        <source>a TTA file</source>
        <translation>um arquivo TTA</translation>
    </message>
    <message>
        <source>a DSF file</source>
        <translation>um arquivo DSF</translation>
    </message>
    <message>
        <source>a DSDIFF file</source>
        <translation>um arquivo DSDIFF</translation>
    </message>
    <message>
        <source>an AC-3 stream</source>
        <translation>um fluxo AC-3</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>um arquivo MP3</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>What a screen reader adds to a failed row; %1 is the reason</extracomment>
        <translation>falhou: %1</translation>
    </message>
</context>
<context>
    <name>FileNotes</name>
    <message>
        <source>made the folder &quot;%1&quot;</source>
        <translation>pasta &quot;%1&quot; criada</translation>
    </message>
    <message>
        <source>made the output folder &quot;%1&quot;</source>
        <translation>pasta de saída &quot;%1&quot; criada</translation>
    </message>
    <message>
        <source>downmixed from %1 to stereo</source>
        <extracomment>A note in the run log; %1 is the channel layout as FFmpeg names it (&quot;5.1&quot;)</extracomment>
        <translation>mixado de %1 para estéreo</translation>
    </message>
    <message>
        <source>the source could not be deleted: %1</source>
        <translation>não foi possível excluir a origem: %1</translation>
    </message>
    <message>
        <source>the output &quot;%1&quot; exists and was kept; &quot;%2&quot; was skipped</source>
        <translation>a saída &quot;%1&quot; já existe e foi mantida; &quot;%2&quot; foi pulado</translation>
    </message>
    <message>
        <source>replacing the outputs that exist</source>
        <translation>substituindo as saídas que já existem</translation>
    </message>
    <message>
        <source>the album gain of &quot;%1&quot; was not written, as not every file of the album was converted in this batch: a gain from part of an album is wrong for the whole. Its new files keep their track gain; to give every file the album&apos;s gain, list every file of the album and convert them again %2</source>
        <extracomment>%1 is the album&apos;s name, %2 how the user has existing outputs replaced (&quot;with Replace&quot;)</extracomment>
        <translation>o ganho do álbum &quot;%1&quot; não foi gravado, pois nem todos os arquivos do álbum foram convertidos neste lote: um ganho calculado em parte de um álbum está errado para o álbum inteiro. Os novos arquivos mantêm o ganho da faixa; para dar a cada arquivo o ganho do álbum, coloque todos os arquivos do álbum na lista e converta-os novamente %2</translation>
    </message>
    <message>
        <source>the album gain could not be written into &quot;%1&quot;, which keeps its track gain</source>
        <translation>não foi possível gravar o ganho do álbum em &quot;%1&quot;, que mantém o ganho da faixa</translation>
    </message>
    <message>
        <source>the tags could not be carried over; the audio is whole</source>
        <translation>não foi possível copiar as tags; o áudio está completo</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Audio Files</source>
        <translation>Arquivos de áudio</translation>
    </message>
    <message>
        <source>Wave Files</source>
        <translation>Arquivos Wave</translation>
    </message>
    <message>
        <source>Cue Sheets</source>
        <translation>Arquivos CUE</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>MPEG Audio Files</source>
        <translation>Arquivos de áudio MPEG</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>Arquivos MP3</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não é possível criar o arquivo %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>ListCurrentRow</name>
    <message>
        <source>1 file</source>
        <translation>1 arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramDescription</name>
    <message>
        <source>Files to encode</source>
        <translation>Arquivos a codificar</translation>
    </message>
    <message>
        <source>Wave File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Arquivo Wave</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>Co&amp;dificar</translation>
    </message>
    <message>
        <source>Starts encoding the listed files to MP3</source>
        <translation>Inicia a codificação dos arquivos da lista para MP3</translation>
    </message>
    <message>
        <source>&amp;Exit when done encoding.</source>
        <translation>&amp;Sair ao terminar a codificação.</translation>
    </message>
    <message>
        <source>No files to encode...</source>
        <translation>Nenhum arquivo a codificar...</translation>
    </message>
    <message>
        <source>One file to encode...</source>
        <translation>Um arquivo a codificar...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n arquivo a codificar...</numerusform>
            <numerusform>%n arquivos a codificar...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is encoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 está sendo codificado agora!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done encoding</source>
        <translation>Abrir a &amp;pasta de saída ao terminar a codificação</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done encodeing</source>
        <translation>Tocar um som ao &amp;finalizar a codificação</translation>
    </message>
    <message>
        <source>There are no files to encode!</source>
        <translation>Não há arquivos para codificar!</translation>
    </message>
    <message>
        <source>Do you want to stop encoding now or stop encoding when the currently processed file is done?</source>
        <translation>Deseja parar a codificação agora ou quando o arquivo em processamento terminar?</translation>
    </message>
    <message>
        <source>Encoding finished</source>
        <translation>Codificação concluída</translation>
    </message>
    <message>
        <source>An error occurred while trying to encode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Ocorreu um erro ao tentar codificar &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Encoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Um arquivo codificado em %1</translation>
    </message>
    <message numerus="yes">
        <source>Encoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n arquivo codificado em %2</numerusform>
            <numerusform>%n arquivos codificados em %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <translation>Não foi possível codificar um arquivo, provavelmente por formato incorreto ou por estar em uso por outro aplicativo.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be encoded, probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>Não foi possível codificar %n arquivo, provavelmente por formato incorreto ou por estar em uso por outro aplicativo.</numerusform>
            <numerusform>Não foi possível codificar %n arquivos, provavelmente por formato incorreto ou por estarem em uso por outro aplicativo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished encoding</source>
        <translation>Codificação concluída</translation>
    </message>
    <message>
        <source>Tolvane Log</source>
        <translation>Registro do Tolvane</translation>
    </message>
    <message>
        <source>Files to decode</source>
        <translation>Arquivos a decodificar</translation>
    </message>
    <message>
        <source>MP3 File</source>
        <extracomment>The heading of the file list&apos;s column</extracomment>
        <translation>Arquivo MP3</translation>
    </message>
    <message>
        <source>&amp;Decode</source>
        <translation>&amp;Decodificar</translation>
    </message>
    <message>
        <source>Starts decoding the listed files to WAV</source>
        <translation>Inicia a decodificação dos arquivos da lista para WAV</translation>
    </message>
    <message>
        <source>&amp;Exit when done decoding</source>
        <translation>&amp;Sair ao terminar a decodificação</translation>
    </message>
    <message>
        <source>No files to decode...</source>
        <translation>Nenhum arquivo a decodificar...</translation>
    </message>
    <message>
        <source>One file to decode...</source>
        <translation>Um arquivo a decodificar...</translation>
    </message>
    <message numerus="yes">
        <source>%n files to decode...</source>
        <extracomment>The status line; %n is the number of files in the list, two or more</extracomment>
        <translation>
            <numerusform>%n arquivo a decodificar...</numerusform>
            <numerusform>%n arquivos a decodificar...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is decoding now!</source>
        <extracomment>%1 is the name of the file being converted, which cannot be removed from the list now</extracomment>
        <translation>%1 está sendo decodificado agora!</translation>
    </message>
    <message>
        <source>&amp;Open out directory when done decoding</source>
        <translation>Abrir a &amp;pasta de saída ao terminar a decodificação</translation>
    </message>
    <message>
        <source>&amp;Play a sound when done decodeing</source>
        <translation>Tocar um som ao &amp;finalizar a decodificação</translation>
    </message>
    <message>
        <source>There are no files to decode!</source>
        <translation>Não há arquivos para decodificar!</translation>
    </message>
    <message>
        <source>Do you want to stop decoding now or stop Decoding when the currently processed file is done?</source>
        <translation>Deseja parar a decodificação agora ou quando o arquivo em processamento terminar?</translation>
    </message>
    <message>
        <source>Decoding finished</source>
        <translation>Decodificação concluída</translation>
    </message>
    <message>
        <source>An error occurred while trying to decode &quot;%1&quot;!</source>
        <extracomment>A line of the run log; %1 is the source file&apos;s path</extracomment>
        <translation>Ocorreu um erro ao tentar decodificar &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Decoded one file in %1</source>
        <extracomment>The run log&apos;s last line; %1 is the elapsed time as h:mm:ss</extracomment>
        <translation>Um arquivo decodificado em %1</translation>
    </message>
    <message numerus="yes">
        <source>Decoded %n files in %2</source>
        <extracomment>The run log&apos;s last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss</extracomment>
        <translation>
            <numerusform>%n arquivo decodificado em %2</numerusform>
            <numerusform>%n arquivos decodificados em %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One file couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <translation>Não foi possível decodificar um arquivo, provavelmente por formato incorreto ou por estar em uso por outro aplicativo.</translation>
    </message>
    <message numerus="yes">
        <source>%n files couldn&apos;t be decoded,probably wrong format or using with other application.</source>
        <extracomment>%n is the number of files that failed, two or more</extracomment>
        <translation>
            <numerusform>Não foi possível decodificar %n arquivo, provavelmente por formato incorreto ou por estar em uso por outro aplicativo.</numerusform>
            <numerusform>Não foi possível decodificar %n arquivos, provavelmente por formato incorreto ou por estarem em uso por outro aplicativo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished decode</source>
        <translation>Decodificação concluída</translation>
    </message>
    <message>
        <source>Mirrosk Log</source>
        <translation>Registro do Mirrosk</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abortar</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>Tu&amp;do</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nã&amp;o para todos</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sim para &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
<context>
    <name>Redirector</name>
    <message>
        <source>Error creating process : </source>
        <translation>Erro ao criar o processo: </translation>
    </message>
    <message>
        <source>Error reading STDERR pipe : </source>
        <translation>Erro ao ler o pipe STDERR: </translation>
    </message>
    <message>
        <source>Error reading STDOUT pipe : </source>
        <translation>Erro ao ler o pipe STDOUT: </translation>
    </message>
</context>
<context>
    <name>SignalWatch</name>
    <message>
        <source>Error creating pipe : </source>
        <translation>Erro ao criar o pipe: </translation>
    </message>
</context>
<context>
    <name>SkipNotice</name>
    <message>
        <source>Files not added</source>
        <translation>Arquivos não adicionados</translation>
    </message>
</context>
<context>
    <name>TFormLog</name>
    <message>
        <source>Run log</source>
        <translation>Registro de execução</translation>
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
        <translation>Relatório de erro</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Adicionar uma pasta</translation>
    </message>
</context>
<context>
    <name>TFormMainUi</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Adiciona arquivos à lista</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Remove selected files from list</source>
        <translation>Remove da lista os arquivos selecionados</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Remove all entries from the list</source>
        <translation>Remove todas as entradas da lista</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Shows options dialog</source>
        <translation>Mostra a janela de opções</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Opens the help menu</source>
        <translation>Abre o menu de ajuda</translation>
    </message>
    <message>
        <source>Waiting for begin:</source>
        <translation>Aguardando início:</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Tempo restante:</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progresso do lote</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Adicionar &amp;pasta...</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>Manter no &amp;topo</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Conteúdo...</translation>
    </message>
    <message>
        <source>Frequently Asked Questions (FAQ)</source>
        <translation>Perguntas frequentes (FAQ)</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Suporte técnico</translation>
    </message>
    <message>
        <source> on the web</source>
        <translation> na web</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>V0 — about 245 kbit/s</source>
        <translation>V0 — cerca de 245 kbit/s</translation>
    </message>
    <message>
        <source>Best quality, largest files</source>
        <translation>Melhor qualidade, arquivos maiores</translation>
    </message>
    <message>
        <source>V1 — about 225 kbit/s</source>
        <translation>V1 — cerca de 225 kbit/s</translation>
    </message>
    <message>
        <source>Very high quality, for home and quiet listening</source>
        <translation>Qualidade muito alta, para ouvir em casa e em silêncio</translation>
    </message>
    <message>
        <source>V2 — about 190 kbit/s</source>
        <translation>V2 — cerca de 190 kbit/s</translation>
    </message>
    <message>
        <source>Transparent for most music; LAME&apos;s advice</source>
        <translation>Transparente para a maioria das músicas; recomendado pelo LAME</translation>
    </message>
    <message>
        <source>V3 — about 175 kbit/s</source>
        <translation>V3 — cerca de 175 kbit/s</translation>
    </message>
    <message>
        <source>V4 — about 165 kbit/s</source>
        <translation>V4 — cerca de 165 kbit/s</translation>
    </message>
    <message>
        <source>Close to transparent, for listening on the move</source>
        <translation>Quase transparente, para ouvir em movimento</translation>
    </message>
    <message>
        <source>V5 — about 130 kbit/s</source>
        <translation>V5 — cerca de 130 kbit/s</translation>
    </message>
    <message>
        <source>For listening on the move</source>
        <translation>Para ouvir em movimento</translation>
    </message>
    <message>
        <source>V6 — about 115 kbit/s</source>
        <translation>V6 — cerca de 115 kbit/s</translation>
    </message>
    <message>
        <source>Acceptable quality, for listening on the move</source>
        <translation>Qualidade aceitável, para ouvir em movimento</translation>
    </message>
    <message>
        <source>V7 — smaller</source>
        <translation>V7 — menor</translation>
    </message>
    <message>
        <source>Lower quality; LAME does not advise it for music</source>
        <translation>Qualidade inferior; o LAME não o recomenda para música</translation>
    </message>
    <message>
        <source>V8 — smaller still</source>
        <translation>V8 — menor ainda</translation>
    </message>
    <message>
        <source>V9 — smallest</source>
        <translation>V9 — o menor</translation>
    </message>
    <message>
        <source>Smallest files, lowest quality</source>
        <translation>Arquivos menores, qualidade mais baixa</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Select out directory</source>
        <translation>Selecionar pasta de saída</translation>
    </message>
    <message>
        <source>&amp;Same as input file folder</source>
        <translation>&amp;Mesma pasta do arquivo de entrada</translation>
    </message>
    <message>
        <source>&amp;Choose directory</source>
        <translation>&amp;Escolher pasta</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Procurar pasta</translation>
    </message>
    <message>
        <source>&amp;Keep the source folders</source>
        <translation>Manter as pastas de &amp;origem</translation>
    </message>
    <message>
        <source>A dropped or added folder is copied into the output folder with its subfolders; files added on their own go straight into it</source>
        <translation>Uma pasta arrastada ou adicionada é reproduzida na pasta de saída com suas subpastas; arquivos adicionados isoladamente vão direto para ela</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Constant &amp;bitrate</source>
        <translation>Taxa de bits &amp;constante</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s</source>
        <translation>Taxa de bits em kbit/s</translation>
    </message>
    <message>
        <source>poor quality</source>
        <translation>baixa qualidade</translation>
    </message>
    <message>
        <source>small file</source>
        <translation>arquivo pequeno</translation>
    </message>
    <message>
        <source>good quality</source>
        <translation>boa qualidade</translation>
    </message>
    <message>
        <source>big file</source>
        <translation>arquivo grande</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (quality)</source>
        <translation>Taxa de bits &amp;variável (qualidade)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualidade:</translation>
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
        <translation>Joint stereo</translation>
    </message>
    <message>
        <source>Forced Joint Stereo</source>
        <translation>Joint stereo forçado</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>&amp;Delete source file after processing</source>
        <translation>E&amp;xcluir o arquivo de origem após o processamento</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>Arquivos simul&amp;tâneos:</translation>
    </message>
    <message>
        <source>When an &amp;output exists:</source>
        <translation>Se a &amp;saída já existir:</translation>
    </message>
    <message>
        <source>Skip keeps the file there and leaves its source out of the run; Replace writes over it without asking</source>
        <translation>Pular mantém o arquivo existente e deixa a origem fora da conversão; Substituir o sobrescreve sem perguntar</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Nomes:</translation>
    </message>
    <message>
        <source>Names the new files from their tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; a / makes a folder. Empty: each file keeps its own name</source>
        <translation>Nomeia os novos arquivos a partir das tags: %artist%, %albumartist%, %album%, %title%, %track%, %disc%, %year%, %genre%, %filename%; uma / cria uma pasta. Vazio: cada arquivo mantém o próprio nome</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Modelo de nomes</translation>
    </message>
    <message>
        <source>Write &amp;ReplayGain tags</source>
        <translation>Gravar tags &amp;ReplayGain</translation>
    </message>
    <message>
        <source>Each MP3 gets its track&apos;s loudness gain and peak, and its album&apos;s: the files of one folder that share an album tag, or the tracks of a cue sheet</source>
        <translation>Cada MP3 recebe o ganho de volume e o pico da faixa e do álbum: os arquivos de uma pasta com a mesma tag de álbum, ou as faixas de um arquivo CUE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Each file keeps its own name.</source>
        <translation>Cada arquivo mantém o próprio nome.</translation>
    </message>
    <message>
        <source>The first file: %1</source>
        <translation>O primeiro arquivo: %1</translation>
    </message>
    <message>
        <source>The names are made when files are listed.</source>
        <translation>Os nomes são criados quando os arquivos entram na lista.</translation>
    </message>
    <message>
        <source>Current bitrate: %1 kbit</source>
        <translation>Taxa de bits atual: %1 kbit</translation>
    </message>
    <message>
        <source>Choose folder where decoded waves should be saved:</source>
        <translation>Escolha a pasta onde os arquivos wave decodificados devem ser salvos:</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>link %1</source>
        <translation>link %1</translation>
    </message>
    <message>
        <source>HHCtrl.OCX not installed!<byte value="xd"/> HTMLHELP cannot displayed!</source>
        <translation>HHCtrl.OCX não está instalado!<byte value="xd"/> Não é possível exibir o HTMLHELP!</translation>
    </message>
    <message>
        <source>Function HTMLHELP cannot loaded!</source>
        <translation>Não é possível carregar a função HTMLHELP!</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message numerus="yes">
        <source>  %1/%n files</source>
        <extracomment>The progress line; %1 files ended of %n in the batch</extracomment>
        <translation>
            <numerusform>  %1/%n arquivo</numerusform>
            <numerusform>  %1/%n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1 left</source>
        <extracomment>The progress line; %1 is the remaining time</extracomment>
        <translation>  faltam %1</translation>
    </message>
    <message>
        <source>%1 exists. Replace it? [y]es, [n]o, [a]ll, n[o]ne: </source>
        <extracomment>%1 is the output&apos;s path. The letters in brackets are what the user types, in English in every language: keep &quot;[y]es, [n]o, [a]ll, n[o]ne&quot; as it is, or add the translated words after it.</extracomment>
        <translation>%1 já existe. Substituir? [y]es, [n]o, [a]ll, n[o]ne (sim, não, todos, nenhum): </translation>
    </message>
    <message>
        <source>skip  %1 → %2: the output exists</source>
        <extracomment>&quot;skip&quot; begins the line in every language, as scripts look for it; %1 the source, %2 the output</extracomment>
        <translation>skip  %1 → %2: a saída já existe</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be used: %2</source>
        <translation>não é possível usar a pasta de saída &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>with %1</source>
        <extracomment>%1 is the option, &quot;--overwrite=yes&quot;</extracomment>
        <translation>com %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Versão 2.0</translation>
    </message>
</context>
<context>
    <name>TrackFeed</name>
    <message>
        <source>it cannot be read from there</source>
        <translation>não é possível lê-lo a partir desse ponto</translation>
    </message>
    <message>
        <source>the file ends %1 frames early</source>
        <translation>o arquivo termina %1 quadros antes do previsto</translation>
    </message>
</context>
</TS>
