#pragma once

#include "core/money.h"
#include "platform/report/report.h"

#include <QDate>
#include <QImage>
#include <QPair>
#include <QString>

#include <functional>

class ClientDataSet;
class TdmPrincipal;

// The copies of the next printed receipt: "1" one copy, anything else two.
// The register and the quick receipt set it before they make the report.
extern QString QuantidadeCopiasRecibo;

// What one printed receipt shows, read afresh at every generation.
struct ConteudoRecibo
{
    qint64 numero = 0;
    QDate data;
    Money valor;
    QString recebemos;
    QString referente;
    QString cidade;
    QString emitente;
    QString extenso1;      // REC_VALEX1, REC_VALEX2 as stored
    QString extenso2;
    QString cabecalho;     // CABECALHO
    QImage logo;
    QString rodape;        // the footer line
    QString idioma;
    QString copias = QStringLiteral("2");
};

namespace RelRecibo {

// The receipt number preceded by blanks up to 10 characters.
QString NumeroAlinhado(qint64 numero);
// The month's name in upper case; the Portuguese name for a code outside the five.
QString Mes(int mes, const QString &idioma);
// The city-and-date line: "CAMPINAS , 05  de  MARÇO  de  2015" (P, E),
// "CAMPINAS , MARCH 05 , 2015" (I), "CAMPINAS  le  05  MARS  2015" (F),
// "CAMPINAS    05 / MARZO / 2015" (T).
QString LinhaCidadeData(const QString &cidade, const QDate &data, const QString &idioma);
// The two payer lines: trimmed, characters 1-80 and 81-160.
QPair<QString, QString> LinhasRecebemos(const QString &recebemos);
// The two purpose lines: as stored, characters 1-80 and 81-160.
QPair<QString, QString> LinhasReferente(const QString &referente);
// The two word lines: the stored ones; in Portuguese with both empty the
// amount in words, split at 68 (and 136 more).
QPair<QString, QString> LinhasExtenso(const ConteudoRecibo &c);

// The current row of the receipts and the settings row, with the copies.
ConteudoRecibo ConteudoAtual(TdmPrincipal *dm, const ClientDataSet *cds, const QString &copias,
                             const QString &idioma);

} // namespace RelRecibo

// The printed receipt: one A4 portrait page with the receipt once or twice,
// each copy in its frame, cut marks between them. The content comes from
// the source at each generation (a preview or a print), so one form prints
// several receipts in a row.
class TfrmRecibo
{
public:
    using Fonte = std::function<ConteudoRecibo()>;
    explicit TfrmRecibo(Fonte fonte);
    // Over the data module's current receipt and QuantidadeCopiasRecibo.
    TfrmRecibo(TdmPrincipal *dm, const ClientDataSet *cds);

    Report qrp_Recibo;

    // Where each text element starts and its right edge may reach (mm):
    // the frame's right edge less a margin.
    static constexpr double MargemDireitaMm = 186.6;

private:
    void monta();
    void antesDoRelatorio();

    Fonte m_fonte;
};
