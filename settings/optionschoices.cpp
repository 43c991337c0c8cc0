/*
 * Carries the options between the stored settings and the dialog's own terms, such as slider
 * positions and list indexes. LoadFromSettings fills a detached copy, so nothing changes until
 * StoreToSettings writes it back. On that way values are trimmed or brought into their allowed
 * range.
 */
#include "optionschoices.h"

#include "paths.h"
#include "text.h"
#include "tglobalvars.h"
#include "tmp3settings.h"

#include <algorithm>

const QStringList OptionsChoices::BitrateTable{"8",  "16",  "24",  "32",  "40",  "48",  "56",  "64",  "80",
                                               "96", "112", "128", "144", "160", "192", "224", "256", "320"};

OptionsChoices OptionsChoices::LoadFromSettings(const TSettings &settings, const TMP3Settings &mp3)
{
    OptionsChoices choices;
    // The text comes from tmpOutDir, which keeps the folder even while it is not in use; whether
    // it is in use shows in OutDir being filled.
    choices.folderText = settings.tmpOutDir;
    choices.chooseFolder = !Text::trimmed(settings.OutDir).isEmpty();
    choices.deleteSources = settings.Delete;
    choices.playSound = settings.PlaySound;
    choices.bitratePosition = positionOfBitrate(mp3.Bitrate);
    // A mode above Mono, such as the 255 stored for no selection, comes back as -1.
    choices.modeIndex = mp3.Mode <= TMP3Settings::Mono ? int(mp3.Mode) : -1;
    choices.variableBitrate = mp3.VBR;
    choices.vbrQuality = mp3.VBRQuality;
    choices.openFolder = settings.AutoOpen;
    choices.jobs = settings.Jobs;
    choices.keepFolders = settings.KeepFolders;
    choices.replayGain = settings.ReplayGain;
    choices.namePattern = settings.NamePattern;
    choices.existing = settings.ExistingOutputs;
    return choices;
}

void OptionsChoices::StoreToSettings(TSettings &settings, TMP3Settings &mp3, bool encoder) const
{
    const QString folder = storedFolder(folderText);
    settings.OutDir = chooseFolder ? folder : QString();
    settings.tmpOutDir = folder;
    settings.Delete = deleteSources;
    settings.PlaySound = playSound;
    // Without the encoder, the MP3 settings and ReplayGain keep what they held.
    if (encoder) {
        mp3.Bitrate = bitrateText(bitratePosition).toInt();
        // No selection is stored as the 8-bit value of -1, which emits no channel-mode switch.
        mp3.Mode = quint8(modeIndex);
        mp3.VBR = variableBitrate;
        mp3.VBRQuality = TMP3Settings::allowedVBRQuality(vbrQuality);
    }
    settings.AutoOpen = openFolder;
    settings.Jobs = TSettings::allowedJobs(jobs);
    settings.KeepFolders = keepFolders;
    settings.NamePattern = Text::trimmed(namePattern);
    settings.ExistingOutputs = std::clamp(existing, int(TSettings::AskExisting), int(TSettings::ReplaceExisting));
    if (encoder)
        settings.ReplayGain = replayGain;
}

int OptionsChoices::positionOfBitrate(qint32 bitrate)
{
    const qsizetype index = BitrateTable.indexOf(QString::number(bitrate));
    // 128 is at index 11 and so at position 12.
    return index >= 0 ? int(index) + FirstPosition : FallbackPosition;
}

QString OptionsChoices::bitrateText(int position)
{
    // A position outside the table gives an empty text, which toInt turns into 0.
    return BitrateTable.value(position - FirstPosition);
}

QString OptionsChoices::storedFolder(const QString &text)
{
    // A lone delimiter would be the root folder here, where nobody may write: no folder stays no folder, and
    // the files go beside their sources.
    const QString folder = Paths::withHomeFolder(Text::trimmed(text));
    return folder.isEmpty() ? QString() : Paths::withDelimiter(folder);
}
