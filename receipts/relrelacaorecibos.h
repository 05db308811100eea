#pragma once

#include "platform/report/report.h"
#include "receipts/relacaorecibos.h"

#include <QDateTime>
#include <QImage>
#include <QString>

// What the printed receipt listing shows besides its rows, taken once when
// it starts: not read from the register window while it prints.
struct ContextoRelacaoRecibos
{
    QString idioma;
    QString ordem;          // the register grid's hint: the sort order in words
    QString cabecalho;      // CABECALHO as stored
    QImage logo;            // RecuperaImagemParaRelatorio
    QString imagemExcel;    // RecuperaImagemParaExcel (the spreadsheet)
    QString versao;         // VersaoSistema
    QDateTime agora;        // the moment printed in the footer
    RelacaoRecibos::Filtro filtro;
};

// The context of the running program: IdiomaAtual, the settings row's
// header text, the logo (for the report or the spreadsheet), the version
// and the program's clock.
enum class DestinoRelacao { Relatorio, Planilha };
ContextoRelacaoRecibos ContextoRelacaoAtual(const RelacaoRecibos::Filtro &filtro, const QString &ordem,
                                            DestinoRelacao destino);

// The printed receipt listing: A4 landscape, the logo, the header text,
// the title and the sort order, "page X / N", the three filter lines and
// the headings on every page; a row per receipt shaded white and light
// grey in turn with the image marker; the count and the footer line.
class TfrmRelRecibo
{
public:
    TfrmRelRecibo(const RelacaoRecibos::Relacao &relacao, const ContextoRelacaoRecibos &contexto);
    TfrmRelRecibo(const TfrmRelRecibo &) = delete;
    TfrmRelRecibo &operator=(const TfrmRelRecibo &) = delete;

    Report qrp_RelRecibo;

    // The footer's date and time: "dd/MM/yyyy HH:mm:ss".
    static QString TextoDataHora(const QDateTime &quando);

private:
    const RelacaoRecibos::Relacao &m_relacao;
    ContextoRelacaoRecibos m_contexto;
};
