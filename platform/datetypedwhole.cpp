#include "platform/datetypedwhole.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

QLineEdit *lineOf(const QDateTimeEdit *edit)
{
    return edit->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

const QDateTimeEdit::Section PartSections[] = {QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection,
                                               QDateTimeEdit::YearSection};

// The editors this filter serves: day, month and year in that order, open
// to typing.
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
    if (!edit || !edit->isEnabled() || edit->isReadOnly() || edit->sectionCount() != 3)
        return nullptr;
    for (int i = 0; i < 3; ++i)
        if (edit->sectionAt(i) != PartSections[i])
            return nullptr;
    return lineOf(edit) ? edit : nullptr;
}

DateKeyReader::Part partOf(QDateTimeEdit::Section section)
{
    switch (section) {
    case QDateTimeEdit::MonthSection:
        return DateKeyReader::Month;
    case QDateTimeEdit::YearSection:
        return DateKeyReader::Year;
    default:
        return DateKeyReader::Day;
    }
}

// Where each part stands in the editor's text: the runs between its
// separators (a part cleared by Backspace is an empty run).
QList<std::pair<int, int>> partSpans(const QString &text)
{
    QList<std::pair<int, int>> spans;
    int begin = 0;
    for (int i = 0; i <= text.size(); ++i) {
        if (i == text.size() || !text.at(i).isDigit()) {
            spans.append({begin, i});
            begin = i + 1;
        }
    }
    return spans;
}

QDate bounded(const QDateTimeEdit *edit, const QDate &date)
{
    return std::clamp(date, edit->minimumDate(), edit->maximumDate());
}

} // namespace

bool DateTypedWhole::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut
        && type != QEvent::MouseButtonPress)
        return false;
    if (m_reader.reading())
        dropIfChanged(watched);
    QDateTimeEdit *edit = dateEditOf(watched);
    if (!edit)
        return false;
    const bool reading = m_reader.reading() && m_edit == edit;
    switch (type) {
    case QEvent::FocusIn:
        if (watched == edit && !reading)
            m_reader.stop();
        return false;
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
        // A click inside the field or leaving it keeps what was typed.
        if (reading)
            finish(edit);
        return false;
    default:
        break;
    }
    // Keys reach the editor itself, which hands them to its line.
    if (watched != edit)
        return false;
    return typed(edit, static_cast<QKeyEvent *>(event));
}

bool DateTypedWhole::typed(QDateTimeEdit *edit, QKeyEvent *key)
{
    const bool reading = m_reader.reading() && m_edit == edit;
    const QString text = key->text();
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool digit = plain && text.size() == 1 && text.at(0).isDigit();
    const bool separator = plain && text.size() == 1 && DateKeyReader::isSeparator(text.at(0));
    const bool tab = plain && key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    const bool backspace = plain && key->key() == Qt::Key_Backspace;
    if (!digit && !separator && !tab && !backspace) {
        if (reading)
            finish(edit);
        return false;
    }
    if (!reading) {
        // Tab and Backspace before any typing are the editor's own.
        if (tab || backspace)
            return false;
        m_edit = edit;
        m_reader.start(edit->date(), partOf(edit->currentSection()));
    }
    DateKeyReader::Outcome outcome = DateKeyReader::Outcome::NotMine;
    if (digit)
        outcome = m_reader.digit(text.at(0).digitValue());
    else if (separator)
        outcome = m_reader.separator();
    else if (tab)
        outcome = m_reader.tab();
    else
        outcome = m_reader.backspace();
    switch (outcome) {
    case DateKeyReader::Outcome::Taken:
        show(edit);
        break;
    case DateKeyReader::Outcome::Refused:
        break;
    case DateKeyReader::Outcome::Leaves:
    case DateKeyReader::Outcome::NotMine:
        // The editor goes on from the date kept (Tab on the year leaves it).
        finish(edit);
        return false;
    }
    m_left = leftOf(edit);
    key->accept();
    return true;
}

DateTypedWhole::Left DateTypedWhole::leftOf(const QDateTimeEdit *edit)
{
    const QLineEdit *line = lineOf(edit);
    return {edit->date(), line->text(), line->cursorPosition(), line->selectionStart(),
            line->selectedText().size()};
}

void DateTypedWhole::drop()
{
    m_reader.stop();
    m_edit = nullptr;
}

void DateTypedWhole::dropIfChanged(QObject *watched)
{
    QDateTimeEdit *edit = m_edit;
    if (!edit) {
        drop();
        return;
    }
    if (watched != edit && watched != lineOf(edit))
        return;
    if (dateEditOf(edit) != edit || leftOf(edit) != m_left)
        drop();
}

void DateTypedWhole::show(QDateTimeEdit *edit)
{
    QLineEdit *line = lineOf(edit);
    const QDate date = bounded(edit, m_reader.date());
    const DateKeyReader::Part current = m_reader.part();
    edit->setDate(date);
    edit->setCurrentSection(PartSections[current]);
    QString text = edit->locale().toString(date, edit->displayFormat());
    QList<std::pair<int, int>> spans = partSpans(text);
    bool underway = false;
    for (const auto part : {DateKeyReader::Day, DateKeyReader::Month, DateKeyReader::Year})
        underway = underway || (m_reader.isTyped(part) && !m_reader.complete(part));
    if (underway && spans.size() == 3) {
        // While a part is typed in part, the parts show their digits as
        // typed; once every part is whole, the date kept.
        for (int part = DateKeyReader::Year; part >= DateKeyReader::Day; --part) {
            const auto p = DateKeyReader::Part(part);
            if (!m_reader.isTyped(p))
                continue;
            QString digits = m_reader.typed(p);
            if (m_reader.complete(p) && p != DateKeyReader::Year)
                digits = digits.rightJustified(2, QLatin1Char('0'));
            text.replace(spans.at(part).first, spans.at(part).second - spans.at(part).first, digits);
        }
    }
    if (line->text() != text)
        line->setText(text);
    spans = partSpans(line->text());
    if (spans.size() != 3)
        return;
    const auto span = spans.at(current);
    // The caret stays after a part being typed; a part still to type is
    // selected, so the next digit visibly replaces it.
    const QSignalBlocker blocker(line);
    if (m_reader.partUnderway())
        line->setCursorPosition(span.second);
    else
        line->setSelection(span.first, span.second - span.first);
}

void DateTypedWhole::finish(QDateTimeEdit *edit)
{
    const DateKeyReader::Part part = m_reader.part();
    const QDate date = bounded(edit, m_reader.date());
    drop();
    edit->setDate(date);
    QLineEdit *line = lineOf(edit);
    const QString whole = edit->locale().toString(date, edit->displayFormat());
    if (line->text() != whole)
        line->setText(whole);
    edit->setSelectedSection(PartSections[part]);
}
