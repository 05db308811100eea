/*
 * Builds one fixed listing design for the tests: the constructor fills its own table with
 * generated rows, attaches it, and adds a page header, a detail band and a summary, placing
 * right-hand items from the band width. The total label's handler reads totalPages when it prints.
 * So preparedPages counts the pages first, stores the total and then lays out again. Laying out
 * before that prints "/Pag".
 */
#pragma once

// A small listing report in the shape of the program's register listings:
// logo, header text, page label "Página n / N", rules, column headings, a
// detail row per record with alternating shading, and a summary with the
// count and a footer line.

#include "platform/report/report.h"

#include <QImage>

struct SampleListing
{
    ReportTable table{{QStringLiteral("CODE"), QStringLiteral("NAME"), QStringLiteral("GROUP"),
                       QStringLiteral("VALUE")}};
    Report report{QStringLiteral("Relatório de Cadastro de Contas")};
    // What the total label prints: "/ " and the count once it is known, set
    // between the counting pass and the next, as the program does.
    QString totalPages = QStringLiteral("/Pag");
    QImage logo;

    static QColor lightGrey() { return QColor(227, 227, 227); }

    explicit SampleListing(int rows, ReportOrientation orientation = ReportOrientation::Portrait)
    {
        for (int i = 1; i <= rows; ++i)
            table.addRow({i * 7, QStringLiteral("Conta número %1").arg(i), (i - 1) / 4, i * 100});
        // Set before bandWidth is read below, since every right-hand position in the design
        // depends on that width.
        report.orientation = orientation;
        report.setData(&table);

        logo = QImage(200, 100, QImage::Format_RGB32);
        logo.fill(QColor(20, 90, 160));

        const qreal width = report.bandWidth();
        ReportBand *header = report.addBand(ReportBandKind::PageHeader, QStringLiteral("qba_Cabecalho"), 139);
        header->color = Qt::white;
        header->addImage(QStringLiteral("QRImage1"), 16, 11, 100, 85, logo);
        ReportItem *title = header->addLabel(QStringLiteral("qlbl_MovimentodeCaixa"), 128, 11,
                                             QStringLiteral("Movimento de Caixa"));
        title->font.setPointSize(14);
        title->font.setBold(true);
        // In portrait, with a width of 718.11, this label spans 598.11 to 648.11, the page number
        // starts at 652.11 and the total at 678.11.
        ReportItem *pageLabel = header->addLabel(QStringLiteral("qlbl_Pagina"), width - 120, 35,
                                                 QStringLiteral("Página"));
        pageLabel->width = 50;
        pageLabel->alignment = Qt::AlignRight;
        header->addPageNumber(QStringLiteral("qsd_Pagina"), width - 66, 35);
        ReportItem *total = header->addLabel(QStringLiteral("QRLabel3"), width - 40, 35, QString());
        // Captures this, so it prints the totalPages of the object that built the design.
        total->onPrint = [this](ReportItem &, QString &text, const ReportContext &) { text = totalPages; };
        // Each rule ends at width - 5, both as 128 + (width - 133) and as 8 + (width - 13).
        header->addRule(QStringLiteral("QRShape1"), 128, 82, width - 133, 2);
        header->addRule(QStringLiteral("QRShape2"), 8, 91, width - 13, 2);
        header->addRule(QStringLiteral("QRShape3"), 8, 126, width - 13, 2);
        ReportItem *codeHeading = header->addLabel(QStringLiteral("qlbl_Codigo"), 24, 110, QStringLiteral("Conta"));
        codeHeading->font.setBold(true);
        ReportItem *nameHeading = header->addLabel(QStringLiteral("qlbl_Nome"), 87, 110, QStringLiteral("Descrição"));
        nameHeading->font.setBold(true);

        ReportBand *detail = report.addBand(ReportBandKind::Detail, QStringLiteral("qba_Detalhe"), 17);
        detail->color = Qt::white;
        detail->alternateColor = lightGrey();
        // The box ends at -25 + 87 = 62; since it is right-aligned, every code ends there whatever
        // its number of digits.
        ReportItem *code = detail->addDataText(QStringLiteral("qdbt_Codigo"), -25, 0, QStringLiteral("CODE"));
        code->width = 87;
        code->alignment = Qt::AlignRight;
        ReportItem *name = detail->addDataText(QStringLiteral("qdbt_Nome"), 87, 0, QStringLiteral("NAME"));
        // Ends 13 units before the band's right edge; wrapping lets a long name add lines and make
        // its row taller.
        name->width = width - 100;
        name->wordWrap = true;

        ReportBand *summary = report.addBand(ReportBandKind::Summary, QStringLiteral("qba_Rodape"), 55);
        summary->addRule(QStringLiteral("QRShape4"), 8, 0, width - 13, 2);
        summary->addLabel(QStringLiteral("qlbl_TotaldeContas"), 4, 16, QStringLiteral("Total de Contas : "));
        ReportItem *count = summary->addLabel(QStringLiteral("qlbl_Quantidade"), 114, 16, QString());
        // Counts the detail rows printed in the pass, which by the time the summary prints is the
        // whole list.
        count->onPrint = [](ReportItem &, QString &text, const ReportContext &context) {
            text = QString::number(context.detailCount);
        };
        ReportItem *footer = summary->addLabel(QStringLiteral("qlbl_Impressoem"), 4, 33,
                                               QStringLiteral(" VELMORA - Versão 2.72.00 - Impresso em : 05/03/2015 10:00:00"));
        footer->font.setPointSize(8);
        footer->color = QColor(160, 160, 160);
    }

    // The program's order: count the pages, tell the total label, lay out again.
    QList<ReportPage> preparedPages()
    {
        // prepare() returns the page count of a full layout; for 53 rows, both pages then print "/
        // 2".
        totalPages = QStringLiteral("/ ") + QString::number(report.prepare());
        return report.pages();
    }
};
