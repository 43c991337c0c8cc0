#pragma once

// What a person reads on a window: every text of its widgets, actions, menus, hints and accessible names, gathered
// with where it stands, and the pseudo-translation's test of whether a text went through the translation.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include <algorithm>

namespace TestSupport {

/** A text as a person reads it, and the widget that shows it. */
struct ShownText
{
    QString where;
    QString text;
    QPointer<QWidget> widget;
};

inline QString nameOf(const QObject *object)
{
    QString name = object->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(object->metaObject()->className());
    return name;
}

inline void addShown(QList<ShownText> &texts, const QString &where, const QString &text, QWidget *widget)
{
    if (!text.trimmed().isEmpty())
        texts.append({where, text, widget});
}

inline void addActions(QList<ShownText> &texts, const QString &where, const QList<QAction *> &actions,
                       QSet<const QObject *> &seen)
{
    for (QAction *action : actions) {
        if (seen.contains(action) || action->isSeparator())
            continue;
        seen.insert(action);
        const QString at = where + u'/' + (action->objectName().isEmpty() ? action->text() : action->objectName());
        addShown(texts, at + QStringLiteral(" text"), action->text(), nullptr);
        addShown(texts, at + QStringLiteral(" tooltip"), action->toolTip(), nullptr);
        addShown(texts, at + QStringLiteral(" status tip"), action->statusTip(), nullptr);
        if (QMenu *menu = action->menu()) {
            addShown(texts, at + QStringLiteral(" menu title"), menu->title(), menu);
            addActions(texts, at, menu->actions(), seen);
        }
    }
}

/**
 * Every text a window and its children show or tell: titles, labels, buttons, tabs, list headers, combo entries,
 * tooltips, actions with their menus, and what a screen reader is told. Hidden children count: a tab not in front
 * is read once it is chosen. What the user typed (line edits) and documents (the help, the log) are not the
 * program's words and are left out.
 */
inline QList<ShownText> shownTexts(QWidget *root)
{
    QList<ShownText> texts;
    QSet<const QObject *> seen;
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const QString at = nameOf(widget);
        if (widget->isWindow())
            addShown(texts, at + QStringLiteral(" title"), widget->windowTitle(), widget);
        addShown(texts, at + QStringLiteral(" tooltip"), widget->toolTip(), widget);
        addShown(texts, at + QStringLiteral(" status tip"), widget->statusTip(), widget);
        addShown(texts, at + QStringLiteral(" accessible name"), widget->accessibleName(), widget);
        addShown(texts, at + QStringLiteral(" accessible description"), widget->accessibleDescription(), widget);
        if (QAccessibleInterface *told = QAccessible::queryAccessibleInterface(widget)) {
            addShown(texts, at + QStringLiteral(" told name"), told->text(QAccessible::Name), widget);
            addShown(texts, at + QStringLiteral(" told description"), told->text(QAccessible::Description), widget);
        }
        if (auto *label = qobject_cast<QLabel *>(widget))
            addShown(texts, at, label->text(), widget);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            addShown(texts, at, button->text(), widget);
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            addShown(texts, at, group->title(), widget);
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            addShown(texts, at + QStringLiteral(" placeholder"), line->placeholderText(), widget);
        if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
            addShown(texts, at + QStringLiteral(" prefix"), spin->prefix(), widget);
            addShown(texts, at + QStringLiteral(" suffix"), spin->suffix(), widget);
            addShown(texts, at + QStringLiteral(" special value"), spin->specialValueText(), widget);
        }
        if (auto *bar = qobject_cast<QProgressBar *>(widget); bar && bar->isTextVisible())
            addShown(texts, at, bar->text(), widget);
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                addShown(texts, at + QStringLiteral(" tab"), tabs->tabText(i), widget);
                addShown(texts, at + QStringLiteral(" tab tooltip"), tabs->tabToolTip(i), widget);
            }
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget); combo && !combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i)
                addShown(texts, at + QStringLiteral(" entry"), combo->itemText(i), widget);
        }
        if (auto *header = qobject_cast<QHeaderView *>(widget); header && header->model()) {
            for (int i = 0; i < header->count(); ++i) {
                for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                    addShown(texts, at + QStringLiteral(" column"),
                             header->model()->headerData(i, header->orientation(), role).toString(), widget);
            }
        }
        if (auto *menu = qobject_cast<QMenu *>(widget))
            addShown(texts, at + QStringLiteral(" menu title"), menu->title(), widget);
        addActions(texts, at, widget->actions(), seen);
    }
    return texts;
}

/** Removes what the pseudo-translation put in brackets, nested brackets (a translated text's %1) included. */
inline QString outsideBrackets(const QString &text)
{
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == QChar(0x27e6))
            ++depth;
        else if (c == QChar(0x27e7))
            depth = qMax(0, depth - 1);
        else if (depth == 0)
            outside += c;
    }
    return outside;
}

/**
 * The words of a text that did not go through the translation, under the pseudo-translation. What is not a word
 * is allowed: numbers and what holds a digit (sizes, "MP3", "128"), paths, addresses, file names and their
 * patterns ("*.wav"), a name pattern's fields ("%artist%"), the locale's names of months and days (dates as the
 * locale writes them), single letters and punctuation, tags of rich text, and the names of the programs and of
 * LAME, which no language translates.
 */
inline QStringList untranslatedWords(const QString &text)
{
    static const QRegularExpression tags(QStringLiteral("<[^<>]*>|&[a-zA-Z]+;|&#\\d+;"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    static const QRegularExpression fileName(QStringLiteral("^[\\w.+-]+\\.[a-zA-Z0-9]{1,5}$"));
    static const QRegularExpression edges(QStringLiteral("^[^\\w&]+|[^\\w]+$"));
    static const QStringList names{QStringLiteral("Tolvane"), QStringLiteral("Mirrosk"), QStringLiteral("LAME")};
    // A name pattern's fields (%artist%) are what the user types, the same in every language.
    static const QRegularExpression pattern(QStringLiteral("%\\w+%"));
    static const QStringList calendar = [] {
        QStringList names;
        const QLocale locale;
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (int i = 1; i <= 12; ++i)
                names << locale.monthName(i, format) << locale.standaloneMonthName(i, format);
            for (int i = 1; i <= 7; ++i)
                names << locale.dayName(i, format) << locale.standaloneDayName(i, format);
        }
        names << locale.amText() << locale.pmText();
        return names;
    }();
    QStringList words;
    QString rest = outsideBrackets(text);
    rest.replace(tags, QStringLiteral(" "));
    for (QString token : rest.split(spaces, Qt::SkipEmptyParts)) {
        if (token.contains(u'/') || token.contains(u'\\') || token.contains(u'@') || token.contains(u'*') ||
            pattern.match(token).hasMatch())
            continue;
        token.remove(edges);
        if (fileName.match(token).hasMatch() || calendar.contains(token))
            continue;
        if (std::any_of(token.cbegin(), token.cend(), [](QChar c) { return c.isDigit(); }))
            continue;
        token.remove(u'&');
        const auto letters = std::count_if(token.cbegin(), token.cend(), [](QChar c) { return c.isLetter(); });
        if (letters < 2 || names.contains(token))
            continue;
        words.append(token);
    }
    return words;
}

/** "where: text" for each text with a word that did not go through the translation. */
inline QStringList untranslated(const QList<ShownText> &texts)
{
    QStringList found;
    for (const ShownText &shown : texts) {
        if (!untranslatedWords(shown.text).isEmpty())
            found.append(shown.where + QStringLiteral(": ") + shown.text);
    }
    found.removeDuplicates();
    return found;
}

} // namespace TestSupport
