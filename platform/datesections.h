#pragma once

#include <QList>
#include <QString>

// The sections of a date editor's text are its runs of letters and digits;
// the separators between them are what the display format puts there.
// Each span is the section's first index and the index past its end.
inline QList<std::pair<int, int>> DateSectionSpans(const QString &text)
{
    QList<std::pair<int, int>> spans;
    for (int i = 0; i < text.size();) {
        if (!text.at(i).isLetterOrNumber()) {
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && text.at(end).isLetterOrNumber())
            ++end;
        spans.append({i, end});
        i = end;
    }
    return spans;
}
