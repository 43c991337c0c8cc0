#include "programdescription.h"

namespace {

const QString Playlists = QStringLiteral("Playlists (*.m3u;*.pls)=*.m3u;*.pls");
// Every kind the encoder takes: WAV and what Debian's LAME reads through libsndfile at its right length, what FFmpeg
// decodes for it (MP4/M4A with AAC or ALAC, WavPack, Monkey's Audio, TTA, WMA, MPEG audio, AC-3, DSD), and the cue
// sheets that split a disc's image into tracks. First in the open dialog, so that a library of FLAC files shows as
// it is.
const QString AudioFiles = QStringLiteral(
    "Audio Files (*.wav;*.flac;*.aif;*.aiff;*.aifc;*.ogg;*.oga;*.opus;*.caf;*.w64;*.au;*.m4a;*.m4b;*.mp4;*.wv;*.ape;"
    "*.tta;*.wma;*.asf;*.mp3;*.mp2;*.mp1;*.mpa;*.ac3;*.dsf;*.dff;*.cue)="
    "*.wav;*.flac;*.aif;*.aiff;*.aifc;*.ogg;*.oga;*.opus;*.caf;*.w64;*.au;*.m4a;*.m4b;*.mp4;*.wv;*.ape;*.tta;*.wma;"
    "*.asf;*.mp3;*.mp2;*.mp1;*.mpa;*.ac3;*.dsf;*.dff;*.cue");
const QString CueSheets = QStringLiteral("Cue Sheets (*.cue)=*.cue");
// Every layer of MPEG audio the decoder takes: LAME decodes Layers I and II whole, as broadcast archives, DVB
// recordings and old podcasts hold them. First in the open dialog, so that such a folder shows as it is.
const QString MpegAudioFiles = QStringLiteral("MPEG Audio Files (*.mp3;*.mp2;*.mp1;*.mpa)=*.mp3;*.mp2;*.mp1;*.mpa");
const QString MakerName = QStringLiteral("Tolvane");
const QString HomePage = QStringLiteral("https://tolvane.example.org/");
const QString SupportAddress = QStringLiteral("support@tolvane.example.org");

} // namespace

const ProgramDescription &ProgramDescription::tolvane()
{
    static const ProgramDescription description{
        .kind = Kind::Encoder,
        .title = QStringLiteral("Tolvane 2.0"),
        .firstStartConverter = QStringLiteral("Lame"),
        .converter = QStringLiteral("utils"),
        .playSoundByDefault = false,
        .storesEncoderOptions = true,
        .savesLastOpenDir = false,
        .trayShowsBatchPercent = false,
        .recountsWhileConverting = false,
        .refreshesActionsWhenFileEnds = false,
        .fileTypes = {AudioFiles, QStringLiteral("Wave Files (*.wav)=*.wav"), CueSheets, Playlists},
        .exactFileTypes = {AudioFiles, CueSheets},
        .outputExtension = QStringLiteral(".mp3"),
        .lossyTypes = {QStringLiteral(".mp3"), QStringLiteral(".mp2"), QStringLiteral(".mp1"), QStringLiteral(".mpa")},
        .fileListName = QStringLiteral("Files to encode"),
        .fileColumnCaption = QStringLiteral("Wave File"),
        .decodeCaption = QStringLiteral("&Encode"),
        .decodeHint = QStringLiteral("Starts encoding the listed files to MP3"),
        .closeAppCaption = QStringLiteral("&Exit when done encoding."),
        .idleNoFiles = QStringLiteral("No files to encode..."),
        .idleOneFile = QStringLiteral("One file to encode..."),
        .idleFiles = QStringLiteral("%1 files to encode..."),
        .busyRemovingFirst = QStringLiteral("%1 is encoding now!"),
        .openFolderCaption = QStringLiteral("&Open out directory when done encoding"),
        .playSoundCaption = QStringLiteral("&Play a sound when done encodeing"),
        .noFilesToConvert = QStringLiteral("There are no files to encode!"),
        .cancelQuestion = QStringLiteral(
            "Do you want to stop encoding now or stop encoding when the currently processed file is done?"),
        .finishedLabel = QStringLiteral("Encoding finished"),
        .errorLine = QStringLiteral("An error occurred while trying to encode \"%1\"!"),
        .doneOneFile = QStringLiteral("Encoded one file in %1"),
        .doneFiles = QStringLiteral("Encoded %1 files in %2"),
        .failedOneFile =
            QStringLiteral("One file couldn't be encoded, probably wrong format or using with other application."),
        .failedFiles =
            QStringLiteral("%1 files couldn't be encoded, probably wrong format or using with other application."),
        .finishedTip = QStringLiteral("Finished encoding"),
        .logFileName = QStringLiteral("Tolvane.log"),
        .logCaption = QStringLiteral("Tolvane Log"),
        .makerName = MakerName,
        .homePage = HomePage,
        .supportAddress = SupportAddress,
    };
    return description;
}

const ProgramDescription &ProgramDescription::mirrosk()
{
    static const ProgramDescription description{
        .kind = Kind::Decoder,
        .title = QStringLiteral("Mirrosk 2.0"),
        .firstStartConverter = QStringLiteral("utils"),
        .converter = QStringLiteral("utils"),
        .playSoundByDefault = true,
        .storesEncoderOptions = false,
        .savesLastOpenDir = true,
        .trayShowsBatchPercent = true,
        .recountsWhileConverting = true,
        .refreshesActionsWhenFileEnds = true,
        .fileTypes = {MpegAudioFiles, QStringLiteral("MP3 Files (*.mp3)=*.mp3"), Playlists},
        .exactFileTypes = {MpegAudioFiles},
        .outputExtension = QStringLiteral(".wav"),
        .lossyTypes = {},
        .fileListName = QStringLiteral("Files to decode"),
        .fileColumnCaption = QStringLiteral("MP3 File"),
        .decodeCaption = QStringLiteral("&Decode"),
        .decodeHint = QStringLiteral("Starts decoding the listed files to WAV"),
        .closeAppCaption = QStringLiteral("&Exit when done decoding"),
        .idleNoFiles = QStringLiteral("No files to decode..."),
        .idleOneFile = QStringLiteral("One file to decode..."),
        .idleFiles = QStringLiteral("%1 files to decode..."),
        .busyRemovingFirst = QStringLiteral("%1 is decoding now!"),
        .openFolderCaption = QStringLiteral("&Open out directory when done decoding"),
        .playSoundCaption = QStringLiteral("&Play a sound when done decodeing"),
        .noFilesToConvert = QStringLiteral("There are no files to decode!"),
        .cancelQuestion = QStringLiteral(
            "Do you want to stop decoding now or stop Decoding when the currently processed file is done?"),
        .finishedLabel = QStringLiteral("Decoding finished"),
        .errorLine = QStringLiteral("An error occurred while trying to decode \"%1\"!"),
        .doneOneFile = QStringLiteral("Decoded one file in %1"),
        .doneFiles = QStringLiteral("Decoded %1 files in %2"),
        .failedOneFile =
            QStringLiteral("One file couldn't be decoded,probably wrong format or using with other application."),
        .failedFiles =
            QStringLiteral("%1 files couldn't be decoded,probably wrong format or using with other application."),
        .finishedTip = QStringLiteral("Finished decode"),
        .logFileName = QStringLiteral("Mirrosk.log"),
        .logCaption = QStringLiteral("Mirrosk Log"),
        .makerName = MakerName,
        .homePage = HomePage,
        .supportAddress = SupportAddress,
    };
    return description;
}
