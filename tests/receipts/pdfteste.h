#pragma once

// A report written to a PDF file and read back as UTF-8 text by pdftotext.

#include "platform/report/reportexport.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// The text of the report saved as the PDF file pdf; opcoes go to pdftotext
// before the file ("-layout"). Empty, with a warning, when the file could
// not be written.
inline QString PdfParaTexto(Report &relatorio, const QString &pdf, const QStringList &opcoes = {})
{
    QString erro;
    if (!ReportExport::save(relatorio, ReportFormat::Pdf, pdf, &erro)) {
        qWarning("%s", qPrintable(erro));
        return QString();
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            opcoes + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
