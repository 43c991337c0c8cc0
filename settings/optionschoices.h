#pragma once

#include "tmp3settings.h"

#include <QString>
#include <QStringList>

struct TSettings;

/**
 * What the options dialog shows and the user may change, apart from the widgets: read from the settings,
 * and written back only when the user confirms.
 */
struct OptionsChoices
{
    /** Bitrates in kbit/s as the slider's positions 1 to 18 give them. */
    static const QStringList BitrateTable;
    static constexpr int FirstPosition = 1;
    static constexpr int LastPosition = 18;
    /** Where the slider stands for a bitrate the table does not hold (64 kbit/s). */
    static constexpr int FallbackPosition = 8;

    QString folderText;
    /** "Choose directory" rather than "Same as input file folder". */
    bool chooseFolder = false;
    bool deleteSources = false;
    bool playSound = false;
    bool openFolder = false;
    /** An added folder's subfolders are copied into the output folder. */
    bool keepFolders = false;
    /** Files converted at once. */
    int jobs = 1;
    /** The encoder's MP3s get their ReplayGain. */
    bool replayGain = false;
    /** What becomes of an output that exists: TSettings::Existing. */
    int existing = 0;
    /** How outputs are named from tags; empty for the source's own name. */
    QString namePattern;
    int bitratePosition = FallbackPosition;
    /** The channel mode's list index; -1 when none is selected. */
    int modeIndex = -1;
    /** LAME's quality scale in place of the constant bitrate. */
    bool variableBitrate = false;
    int vbrQuality = TMP3Settings::DefaultVBRQuality;

    static OptionsChoices LoadFromSettings(const TSettings &settings, const TMP3Settings &mp3);
    /** encoder: the bitrate and channel mode are the encoder's own. */
    void StoreToSettings(TSettings &settings, TMP3Settings &mp3, bool encoder) const;

    /** The slider position of a bitrate, or the fallback position. */
    static int positionOfBitrate(qint32 bitrate);
    /** The bitrate text of a slider position. */
    static QString bitrateText(int position);
    /**
     * A folder as it is stored: trimmed, a leading "~" as the home folder, with one delimiter at its end; a blank
     * text stays empty.
     */
    static QString storedFolder(const QString &text);
};
