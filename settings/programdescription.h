#pragma once

#include <QString>

/**
 * What sets one program apart from the other. Both programs run the same code; each hands it one of these.
 */
struct ProgramDescription
{
    enum class Kind { Encoder, Decoder };

    Kind kind;
    /** Window title and the name in texts. */
    QString title;
    /** Converter file beside the executable when the program starts without a settings file. */
    QString firstStartConverter;
    /** Converter file beside the executable once a settings file exists. */
    QString converter;
    bool playSoundByDefault;
    /** The encoder keeps its bitrate and channel mode in the settings file. */
    bool storesEncoderOptions;
    /** The decoder also saves the open dialog's last folder with the other settings. */
    bool savesLastOpenDir;

    bool isEncoder() const { return kind == Kind::Encoder; }

    static const ProgramDescription &tolvane();
    static const ProgramDescription &mirrosk();
};
