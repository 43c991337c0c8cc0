#pragma once

#include "translatedtext.h"

#include <QString>
#include <QStringList>

/**
 * What sets one program apart from the other: the texts, defaults and file names in which they differ.
 * Both programs run the same code; each hands it one of these.
 */
struct ProgramDescription
{
    enum class Kind { Encoder, Decoder };

    Kind kind;
    /** Application title and window caption. */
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
    /** The tray tooltip's percentage while a file converts: the batch's (decoder) or the file's (encoder). */
    bool trayShowsBatchPercent;
    /** Rows added or removed while a file converts rewrite the status line at the next progress step. */
    bool recountsWhileConverting;
    /** The window's actions are brought up to date as soon as a file's converter has ended. */
    bool refreshesActionsWhenFileEnds;

    /** Accepted file types, "description=patterns" each. */
    QStringList fileTypes;
    /**
     * Those of the types whose patterns an extension must match one for one. The program's first types take any
     * extension found within their patterns' text, which a long list of patterns would turn into ".a" or ".c".
     */
    QStringList exactFileTypes;
    /** Extension of the files the program writes. */
    QString outputExtension;
    /**
     * Extensions of the sources coded as the program's own output already: converting them codes them again, which
     * loses quality, and the list says so when they are added.
     */
    QStringList lossyTypes;

    // Main window texts.
    /** What a screen reader calls the file list. */
    TranslatedText fileListName;
    TranslatedText fileColumnCaption;
    TranslatedText decodeCaption;
    TranslatedText decodeHint;
    TranslatedText closeAppCaption;
    TranslatedText idleNoFiles;
    TranslatedText idleOneFile;
    /** "%n" takes the number of rows, two or more. */
    CountedText idleFiles;
    /** "%1" takes the file name of the first row. */
    TranslatedText busyRemovingFirst;

    // Options dialog texts.
    TranslatedText openFolderCaption;
    TranslatedText playSoundCaption;

    // Batch texts.
    TranslatedText noFilesToConvert;
    TranslatedText cancelQuestion;
    TranslatedText finishedLabel;
    /** "%1" takes the source path. */
    TranslatedText errorLine;
    /** "%1" takes the elapsed time. */
    TranslatedText doneOneFile;
    /** "%n" takes the count, "%2" the elapsed time. */
    CountedText doneFiles;
    TranslatedText failedOneFile;
    /** "%n" takes the count. */
    CountedText failedFiles;
    TranslatedText finishedTip;
    QString logFileName;
    TranslatedText logCaption;

    // The maker's addresses, shown in the about box, the help menu and the error report.
    QString makerName;
    QString homePage;
    QString supportAddress;

    bool isEncoder() const { return kind == Kind::Encoder; }

    static const ProgramDescription &tolvane();
    static const ProgramDescription &mirrosk();
};
