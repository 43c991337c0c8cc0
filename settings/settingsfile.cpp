/*
 * Carries settings between the two in-memory records and the ini file. Values travel by way of
 * fallbacks: assignDefaults fills the records first, then LoadSettings reads over them, so a key
 * absent from the file mostly leaves the default standing. When no file exists, LoadSettings saves
 * those same values, and the next start finds a file. Options that SaveSettings passes through
 * writeOnceChosen appear in the file only after they have left their default. The program
 * description decides whether the encoder's options and the last open folder are written.
 */
#include "settingsfile.h"

#include "paths.h"
#include "programdescription.h"
#include "tglobalvars.h"
#include "tmp3settings.h"
#include "userfolders.h"

#include <algorithm>

const QString SettingsFile::GeneralSection = QStringLiteral("General");
const QString SettingsFile::OptionsSection = QStringLiteral("Options");
const QString SettingsFile::SystemSection = QStringLiteral("System");
const QString SettingsFile::LastOpenDirKey = QStringLiteral("LastOpenDir");

namespace {

// These texts are the file's format: renaming one orphans the value users already have under the
// old key, and the setting falls back to its default.
const QString OutDirKey = QStringLiteral("OutDir");
const QString TmpOutDirKey = QStringLiteral("tmpOutDir");
const QString DeleteKey = QStringLiteral("Delete");
const QString ExitWhenDoneKey = QStringLiteral("ExitWhenDone");
const QString PlaySoundKey = QStringLiteral("PlaySound");
const QString StayontopKey = QStringLiteral("Stayontop");
const QString AutoOpenKey = QStringLiteral("AutoOpen");
const QString ModeKey = QStringLiteral("Mode");
const QString BitrateKey = QStringLiteral("Bitrate");
const QString JobsKey = QStringLiteral("Jobs");
const QString VBRKey = QStringLiteral("VBR");
const QString KeepFoldersKey = QStringLiteral("KeepFolders");
const QString ReplayGainKey = QStringLiteral("ReplayGain");
const QString ExistingKey = QStringLiteral("Existing");
const QString NamePatternKey = QStringLiteral("NamePattern");
const QString VBRQualityKey = QStringLiteral("VBRQuality");

} // namespace

// The description is kept by reference and must outlive this object; the folders are only
// consulted here.
SettingsFile::SettingsFile(const ProgramDescription &program, const UserFolders &folders)
    : m_program(program)
    , m_programFolder(folders.programFolder())
    , m_ini(folders.place(settingsFileName(folders.executablePath()), UserFolders::Kind::Settings))
{}

QString SettingsFile::settingsFileName(const QString &executablePath)
{
    return Paths::besideExecutable(executablePath, QStringLiteral(".ini"), true);
}

// The MP3 record is replaced whole, so fields the file doesn't hold, such as Resample or
// CustomOptions, are reset too. ReadSettings would leave them as they were.
void SettingsFile::assignDefaults(TGlobalVars &globals, TMP3Settings &mp3) const
{
    globals.assignDefaults(m_program, m_programFolder);
    mp3 = TMP3Settings();
}

bool SettingsFile::LoadSettings(TGlobalVars &globals, TMP3Settings &mp3)
{
    if (!ReadSettings(globals, mp3)) {
        SaveSettings(globals, mp3);
        return false;
    }
    return true;
}

// Without a file it returns before touching either record, which lets LoadSettings write exactly
// the values it was given.
bool SettingsFile::ReadSettings(TGlobalVars &globals, TMP3Settings &mp3) const
{
    if (!m_ini.exists())
        return false;
    // A settings file means the program has run here before: from then on it starts the converter's
    // second name.
    globals.ConverterPath = m_programFolder + m_program.converter;

    // The present value serves as fallback for each key here, so the records must hold sensible
    // values before the call.
    globals.OutDir = m_ini.readString(GeneralSection, OutDirKey, globals.OutDir);
    globals.Delete = m_ini.readBool(GeneralSection, DeleteKey, globals.Delete);
    globals.tmpOutDir = m_ini.readString(GeneralSection, TmpOutDirKey, globals.tmpOutDir);
    globals.ExitWhenDone = m_ini.readBool(GeneralSection, ExitWhenDoneKey, globals.ExitWhenDone);
    globals.PlaySound = m_ini.readBool(GeneralSection, PlaySoundKey, globals.PlaySound);
    globals.Stayontop = m_ini.readBool(GeneralSection, StayontopKey, globals.Stayontop);
    globals.AutoOpen = m_ini.readBool(GeneralSection, AutoOpenKey, globals.AutoOpen);
    if (m_program.storesEncoderOptions) {
        mp3.Mode = static_cast<quint8>(m_ini.readInteger(OptionsSection, ModeKey, mp3.Mode));
        mp3.Bitrate = m_ini.readInteger(OptionsSection, BitrateKey, mp3.Bitrate);
        // Numbers outside 0 and 1 go to the nearer one: 5 reads as on, -3 as off.
        mp3.VBR = std::clamp(m_ini.readInteger(OptionsSection, VBRKey, mp3.VBR), 0, 1) == 1;
        mp3.VBRQuality =
            TMP3Settings::allowedVBRQuality(m_ini.readInteger(OptionsSection, VBRQualityKey, mp3.VBRQuality));
    }
    // From here on most fallbacks are fixed instead of taken from memory: an absent KeepFolders
    // means off even if the record said on. This matches writeOnceChosen, which leaves a key out
    // while its option is at the default.
    globals.KeepFolders = std::clamp(m_ini.readInteger(OptionsSection, KeepFoldersKey, 0), 0, 1) == 1;
    if (m_program.storesEncoderOptions)
        globals.ReplayGain = std::clamp(m_ini.readInteger(OptionsSection, ReplayGainKey, 0), 0, 1) == 1;
    globals.NamePattern = m_ini.readString(OptionsSection, NamePatternKey, QString());
    // An out-of-range number becomes the nearest choice: 7 reads as ReplaceExisting, -1 as
    // AskExisting. The casts give std::clamp three arguments of one type.
    globals.ExistingOutputs = std::clamp(m_ini.readInteger(OptionsSection, ExistingKey, TSettings::AskExisting),
                                         qint32(TSettings::AskExisting), qint32(TSettings::ReplaceExisting));
    globals.LastOpenDir = m_ini.readString(SystemSection, LastOpenDirKey, QString());
    // Read as text first, so that Jobs changes only if the text parses as a number; otherwise the
    // value in memory stays.
    if (const auto jobs = IniFile::parseInteger(m_ini.readString(GeneralSection, JobsKey, QString())))
        globals.Jobs = TSettings::allowedJobs(*jobs);
    return true;
}

// ConverterPath is not written, because ReadSettings builds it anew from the program folder and
// the description.
void SettingsFile::SaveSettings(const TGlobalVars &globals, const TMP3Settings &mp3)
{
    m_ini.writeString(GeneralSection, OutDirKey, globals.OutDir);
    m_ini.writeString(GeneralSection, TmpOutDirKey, globals.tmpOutDir);
    m_ini.writeBool(GeneralSection, ExitWhenDoneKey, globals.ExitWhenDone);
    m_ini.writeBool(GeneralSection, PlaySoundKey, globals.PlaySound);
    m_ini.writeBool(GeneralSection, StayontopKey, globals.Stayontop);
    m_ini.writeBool(GeneralSection, AutoOpenKey, globals.AutoOpen);
    if (m_program.storesEncoderOptions) {
        m_ini.writeInteger(OptionsSection, ModeKey, mp3.Mode);
        m_ini.writeInteger(OptionsSection, BitrateKey, mp3.Bitrate);
    }
    m_ini.writeBool(GeneralSection, DeleteKey, globals.Delete);
    if (m_program.storesEncoderOptions) {
        // A fresh record supplies the defaults to compare with, so a default changed in
        // TMP3Settings is followed here without an edit.
        const TMP3Settings defaults;
        writeOnceChosen(OptionsSection, VBRKey, mp3.VBR, defaults.VBR);
        writeOnceChosen(OptionsSection, VBRQualityKey, mp3.VBRQuality, defaults.VBRQuality);
    }
    if (m_program.savesLastOpenDir)
        m_ini.writeString(SystemSection, LastOpenDirKey, globals.LastOpenDir);
    writeOnceChosen(GeneralSection, JobsKey, globals.Jobs, TSettings::DefaultJobs);
    writeOnceChosen(OptionsSection, KeepFoldersKey, globals.KeepFolders, 0);
    if (m_program.storesEncoderOptions)
        writeOnceChosen(OptionsSection, ReplayGainKey, globals.ReplayGain, 0);
    writeOnceChosen(OptionsSection, ExistingKey, globals.ExistingOutputs, TSettings::AskExisting);
    // The rule of writeOnceChosen, for a text: an emptied pattern must still overwrite a key that
    // is present, or the old pattern would return at the next start.
    if (!globals.NamePattern.isEmpty() ||
        m_ini.readSection(OptionsSection).contains(NamePatternKey, Qt::CaseInsensitive))
        m_ini.writeString(OptionsSection, NamePatternKey, globals.NamePattern);
}

// The presence check lets a user go back to the default. With VBRQuality, 2 is not written at
// first, 4 is; on returning to 2 the key exists, so 2 is written. Comparing with the default alone
// would leave 4 in the file. Case is ignored, so a key spelled "vbrquality" counts as present.
void SettingsFile::writeOnceChosen(const QString &section, const QString &key, qint32 value, qint32 defaultValue)
{
    // A file whose user never chose another value stays as the program has always written it.
    if (value != defaultValue || m_ini.readSection(section).contains(key, Qt::CaseInsensitive))
        m_ini.writeInteger(section, key, value);
}

// Stores one value directly, without the default check of writeOnceChosen and without changing the
// records in memory.
void SettingsFile::WriteSettingValue(const QString &section, const QString &key, const QString &value)
{
    m_ini.writeString(section, key, value);
}
