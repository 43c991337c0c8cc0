#include "programdescription.h"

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
    };
    return description;
}
