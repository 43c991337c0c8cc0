#include "programdescription.h"

namespace {

const QString Playlists = QStringLiteral("Playlists (*.m3u;*.pls)=*.m3u;*.pls");
const QString MakerName = QStringLiteral("Tolvane");
const QString HomePage = QStringLiteral("https://tolvane.example.org/");
const QString SupportPage = QStringLiteral("https://tolvane.example.org/support/");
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
        .fileTypes = {QStringLiteral("Wave Files (*.wav)=*.wav"), Playlists},
        .outputExtension = QStringLiteral(".mp3"),
        .fileColumnCaption = QStringLiteral("Wave File"),
        .decodeCaption = QStringLiteral("&Encode"),
        .decodeHint = QStringLiteral("Starts encoding the listed files to MP3"),
        .closeAppCaption = QStringLiteral("&Exit when done encoding."),
        .closeAppWidth = 159,
        .remainingLabelLeft = 104,
        .idleNoFiles = QStringLiteral("No files to encode..."),
        .idleOneFile = QStringLiteral("One file to encode..."),
        .idleFiles = QStringLiteral("%1 files to encode..."),
        .busyRemovingFirst = QStringLiteral("%1 is encoding now!"),
        .makerName = MakerName,
        .homePage = HomePage,
        .supportPage = SupportPage,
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
        .fileTypes = {QStringLiteral("MP3 Files (*.mp3)=*.mp3"), Playlists},
        .outputExtension = QStringLiteral(".wav"),
        .fileColumnCaption = QStringLiteral("MP3 File"),
        .decodeCaption = QStringLiteral("&Decode"),
        .decodeHint = QStringLiteral("Starts decoding the listed files to WAV"),
        .closeAppCaption = QStringLiteral("&Exit when done decoding"),
        .closeAppWidth = 151,
        .remainingLabelLeft = 112,
        .idleNoFiles = QStringLiteral("No files to decode..."),
        .idleOneFile = QStringLiteral("One file to decode..."),
        .idleFiles = QStringLiteral("%1 files to decode..."),
        .busyRemovingFirst = QStringLiteral("%1 is decoding now!"),
        .makerName = MakerName,
        .homePage = HomePage,
        .supportPage = SupportPage,
        .supportAddress = SupportAddress,
    };
    return description;
}
