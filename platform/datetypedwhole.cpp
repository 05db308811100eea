#include "platform/datetypedwhole.h"
#include "platform/datesections.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Kept on the editor itself, so they go with it: the day the user typed and
// the editor could not show yet, and a first digit of the day held back
// while the month on show could not take it as the start of a day.
const char *const DiaDigitado = "krvDiaDigitado";
const char *const DigitoRetido = "krvDigitoDoDiaRetido";

QLineEdit *lineOf(const QDateTimeEdit *edit)
{
    return edit->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

// The editors this filter serves: a date with a day and a month, open to typing.
QDateTimeEdit *dateEditOf(QObject *watched)
{
    if (!watched->isWidgetType())
        return nullptr;
    auto *edit = qobject_cast<QDateTimeEdit *>(watched);
    if (!edit) {
        // Clicks land on the editor's line.
        if (auto *line = qobject_cast<QLineEdit *>(watched))
            edit = qobject_cast<QDateTimeEdit *>(line->parentWidget());
    }
    if (!edit || !edit->isEnabled() || edit->isReadOnly())
        return nullptr;
    const auto sections = edit->displayedSections();
    if (!(sections & QDateTimeEdit::DaySection) || !(sections & QDateTimeEdit::MonthSection))
        return nullptr;
    return edit;
}

int daySectionIndex(const QDateTimeEdit *edit)
{
    for (int i = 0; i < edit->sectionCount(); ++i)
        if (edit->sectionAt(i) == QDateTimeEdit::DaySection)
            return i;
    return -1;
}

// The text of the index-th section of an editor's text.
QString sectionRun(const QString &text, int index)
{
    const QList<std::pair<int, int>> spans = DateSectionSpans(text);
    if (index < 0 || index >= spans.size())
        return QString();
    return text.mid(spans.at(index).first, spans.at(index).second - spans.at(index).first);
}

bool isDigit(const QKeyEvent *key)
{
    return key->text().size() == 1 && key->text().at(0).isDigit();
}

// Keys that go on typing a date: digits, the separators of the display
// format and Tab between its sections.
bool keepsTyping(const QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return true;
    if (key->text().size() != 1)
        return false;
    const QChar c = key->text().at(0);
    return c.isDigit() || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-')
        || c == QLatin1Char(' ');
}

bool holds(const QDateTimeEdit *edit, const char *name)
{
    return edit->property(name).isValid();
}

void forget(QDateTimeEdit *edit, const char *name)
{
    if (holds(edit, name))
        edit->setProperty(name, QVariant());
}

// The day's text as the key would make it, before the editor has a say.
QString dayAfterKey(const QDateTimeEdit *edit, const QKeyEvent *key)
{
    QLineEdit *line = lineOf(edit);
    const int dayIndex = daySectionIndex(edit);
    if (!line || dayIndex < 0)
        return QString();
    QString text = line->text();
    if (line->hasSelectedText())
        text.replace(line->selectionStart(), line->selectedText().size(), key->text());
    else
        text.insert(line->cursorPosition(), key->text());
    return sectionRun(text, dayIndex);
}

} // namespace

bool DateTypedWhole::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut
        && type != QEvent::MouseButtonPress)
        return false;
    QDateTimeEdit *edit = dateEditOf(watched);
    if (!edit || edit == m_typing)
        return false;
    if (type == QEvent::FocusOut) {
        // A held first digit is the day Qt would have made of it.
        if (watched == edit && holds(edit, DigitoRetido)) {
            const QDate date = edit->date();
            forget(edit, DigitoRetido);
            const QDate day(date.year(), date.month(), 3);
            if (day >= edit->minimumDate() && day <= edit->maximumDate())
                edit->setDate(day);
        }
        return false;
    }
    if (type != QEvent::KeyPress) {
        forget(edit, DiaDigitado);
        forget(edit, DigitoRetido);
        return false;
    }
    // Keys reach the editor itself, which hands them to its line.
    if (watched != edit)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!keepsTyping(key)) {
        releaseHeldDigit(edit);
        forget(edit, DiaDigitado);
        return false;
    }
    if (edit->currentSection() == QDateTimeEdit::DaySection && isDigit(key)) {
        typeDay(edit, key);
    } else if (holds(edit, DigitoRetido) || holds(edit, DiaDigitado)) {
        releaseHeldDigit(edit);
        send(edit, key);
        restoreDay(edit);
    } else {
        return false;
    }
    // The editor has taken the key (and passed it on when it did not want it).
    key->accept();
    return true;
}

void DateTypedWhole::typeDay(QDateTimeEdit *edit, QKeyEvent *key)
{
    forget(edit, DiaDigitado);
    const QDate shown = edit->date();
    const int monthDays = shown.daysInMonth();
    if (holds(edit, DigitoRetido)) {
        forget(edit, DigitoRetido);
        const int day = 30 + key->text().toInt();
        if (day <= 31) {
            // The month on show cannot hold it: the editor shows the month's
            // last day until the month typed next can.
            sendDigits(edit, QString::number(monthDays));
            edit->setProperty(DiaDigitado, day);
            return;
        }
        sendDigits(edit, QStringLiteral("3"));
        send(edit, key);
        restoreDay(edit);
        return;
    }
    const QString day = dayAfterKey(edit, key);
    // A first "3" over a month of under 30 days: Qt would take it for the
    // 3rd at once; held until the next key tells.
    if (day == QLatin1String("3") && monthDays < 30) {
        edit->setProperty(DigitoRetido, true);
        return;
    }
    send(edit, key);
    const int typed = day.toInt();
    if (day.size() == 2 && typed > monthDays && typed <= 31
        && edit->currentSection() != QDateTimeEdit::DaySection)
        edit->setProperty(DiaDigitado, typed);
}

void DateTypedWhole::send(QDateTimeEdit *edit, QKeyEvent *key)
{
    m_typing = edit;
    QCoreApplication::sendEvent(edit, key);
    m_typing = nullptr;
}

void DateTypedWhole::sendDigits(QDateTimeEdit *edit, const QString &digits)
{
    for (const QChar c : digits) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        send(edit, &press);
    }
}

void DateTypedWhole::releaseHeldDigit(QDateTimeEdit *edit)
{
    if (!holds(edit, DigitoRetido))
        return;
    forget(edit, DigitoRetido);
    sendDigits(edit, QStringLiteral("3"));
}

void DateTypedWhole::restoreDay(QDateTimeEdit *edit)
{
    const int day = edit->property(DiaDigitado).toInt();
    QLineEdit *line = lineOf(edit);
    if (day <= 0 || !line)
        return;
    // Only a date shown whole: while a section is half typed the editor
    // still holds the date it had.
    const QDateTime shown = edit->dateTime();
    if (line->text() != edit->locale().toString(shown, edit->displayFormat()))
        return;
    const QDate date = shown.date();
    if (date.day() == day)
        return;
    const QDate typed(date.year(), date.month(), day);
    if (!typed.isValid() || typed < edit->minimumDate() || typed > edit->maximumDate())
        return;
    forget(edit, DiaDigitado);
    const QDateTimeEdit::Section section = edit->currentSection();
    const bool sectionSelected = line->hasSelectedText();
    const int cursor = line->cursorPosition();
    edit->setDate(typed);
    // The user goes on typing where the editor stood.
    if (sectionSelected) {
        edit->setSelectedSection(section);
    } else {
        edit->setCurrentSection(section);
        line->setCursorPosition(cursor);
    }
}
