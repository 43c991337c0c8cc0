#include "programdescription.h"

#include <QCoreApplication>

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
// The names the open dialog shows for the types above, translated there; the types themselves stay as they are.
[[maybe_unused]] constexpr const char *FileTypeNames[] = {
    QT_TRANSLATE_NOOP("FileTypes", "Audio Files"),      QT_TRANSLATE_NOOP("FileTypes", "Wave Files"),
    QT_TRANSLATE_NOOP("FileTypes", "Cue Sheets"),       QT_TRANSLATE_NOOP("FileTypes", "Playlists"),
    QT_TRANSLATE_NOOP("FileTypes", "MPEG Audio Files"), QT_TRANSLATE_NOOP("FileTypes", "MP3 Files"),
    QT_TRANSLATE_NOOP("FileTypes", "All Files"),
};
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
        .fileListName = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "Files to encode")},
        //: The heading of the file list's column
        .fileColumnCaption = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "Wave File")},
        .decodeCaption = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "&Encode")},
        .decodeHint = {"ProgramDescription",
                       QT_TRANSLATE_NOOP("ProgramDescription", "Starts encoding the listed files to MP3")},
        .closeAppCaption = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "&Exit when done encoding.")},
        .idleNoFiles = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "No files to encode...")},
        .idleOneFile = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "One file to encode...")},
        //: The status line; %n is the number of files in the list, two or more
        .idleFiles = {"ProgramDescription", QT_TRANSLATE_N_NOOP("ProgramDescription", "%n files to encode...")},
        //: %1 is the name of the file being converted, which cannot be removed from the list now
        .busyRemovingFirst = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "%1 is encoding now!")},
        .openFolderCaption = {"ProgramDescription",
                              QT_TRANSLATE_NOOP("ProgramDescription", "&Open out directory when done encoding")},
        .playSoundCaption = {"ProgramDescription",
                             QT_TRANSLATE_NOOP("ProgramDescription", "&Play a sound when done encodeing")},
        .noFilesToConvert = {"ProgramDescription",
                             QT_TRANSLATE_NOOP("ProgramDescription", "There are no files to encode!")},
        .cancelQuestion =
            {"ProgramDescription",
             QT_TRANSLATE_NOOP(
                 "ProgramDescription",
                 "Do you want to stop encoding now or stop encoding when the currently processed file is done?")},
        .finishedLabel = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "Encoding finished")},
        //: A line of the run log; %1 is the source file's path
        .errorLine = {"ProgramDescription",
                      QT_TRANSLATE_NOOP("ProgramDescription", "An error occurred while trying to encode \"%1\"!")},
        //: The run log's last line; %1 is the elapsed time as h:mm:ss
        .doneOneFile = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "Encoded one file in %1")},
        //: The run log's last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss
        .doneFiles = {"ProgramDescription", QT_TRANSLATE_N_NOOP("ProgramDescription", "Encoded %n files in %2")},
        .failedOneFile = {"ProgramDescription",
                          QT_TRANSLATE_NOOP(
                              "ProgramDescription",
                              "One file couldn't be encoded, probably wrong format or using with other application.")},
        //: %n is the number of files that failed, two or more
        .failedFiles = {"ProgramDescription",
                        QT_TRANSLATE_N_NOOP(
                            "ProgramDescription",
                            "%n files couldn't be encoded, probably wrong format or using with other application.")},
        .finishedTip = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "Finished encoding")},
        .logFileName = QStringLiteral("Tolvane.log"),
        .logCaption = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "Tolvane Log")},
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
        .fileListName = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "Files to decode")},
        //: The heading of the file list's column
        .fileColumnCaption = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "MP3 File")},
        .decodeCaption = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "&Decode")},
        .decodeHint = {"ProgramDescription",
                       QT_TRANSLATE_NOOP("ProgramDescription", "Starts decoding the listed files to WAV")},
        .closeAppCaption = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "&Exit when done decoding")},
        .idleNoFiles = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "No files to decode...")},
        .idleOneFile = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "One file to decode...")},
        //: The status line; %n is the number of files in the list, two or more
        .idleFiles = {"ProgramDescription", QT_TRANSLATE_N_NOOP("ProgramDescription", "%n files to decode...")},
        //: %1 is the name of the file being converted, which cannot be removed from the list now
        .busyRemovingFirst = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "%1 is decoding now!")},
        .openFolderCaption = {"ProgramDescription",
                              QT_TRANSLATE_NOOP("ProgramDescription", "&Open out directory when done decoding")},
        .playSoundCaption = {"ProgramDescription",
                             QT_TRANSLATE_NOOP("ProgramDescription", "&Play a sound when done decodeing")},
        .noFilesToConvert = {"ProgramDescription",
                             QT_TRANSLATE_NOOP("ProgramDescription", "There are no files to decode!")},
        .cancelQuestion =
            {"ProgramDescription",
             QT_TRANSLATE_NOOP(
                 "ProgramDescription",
                 "Do you want to stop decoding now or stop Decoding when the currently processed file is done?")},
        .finishedLabel = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "Decoding finished")},
        //: A line of the run log; %1 is the source file's path
        .errorLine = {"ProgramDescription",
                      QT_TRANSLATE_NOOP("ProgramDescription", "An error occurred while trying to decode \"%1\"!")},
        //: The run log's last line; %1 is the elapsed time as h:mm:ss
        .doneOneFile = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "Decoded one file in %1")},
        //: The run log's last line; %n is the number of files (two or more), %2 the elapsed time as h:mm:ss
        .doneFiles = {"ProgramDescription", QT_TRANSLATE_N_NOOP("ProgramDescription", "Decoded %n files in %2")},
        .failedOneFile = {"ProgramDescription",
                          QT_TRANSLATE_NOOP(
                              "ProgramDescription",
                              "One file couldn't be decoded,probably wrong format or using with other application.")},
        //: %n is the number of files that failed, two or more
        .failedFiles = {"ProgramDescription",
                        QT_TRANSLATE_N_NOOP(
                            "ProgramDescription",
                            "%n files couldn't be decoded,probably wrong format or using with other application.")},
        .finishedTip = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "Finished decode")},
        .logFileName = QStringLiteral("Mirrosk.log"),
        .logCaption = {"ProgramDescription", QT_TRANSLATE_NOOP("ProgramDescription", "Mirrosk Log")},
        .makerName = MakerName,
        .homePage = HomePage,
        .supportAddress = SupportAddress,
    };
    return description;
}
