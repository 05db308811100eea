#pragma once

#include "core/money.h"
#include "platform/report/report.h"

#include <QDate>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

// The entries of one account in a period, printed (A4 landscape) or
// written as a spreadsheet, in the order of the entry form's list.
namespace RelMovimentoConta {

// Which date the period applies to.
enum class BaseData { Movimento, Efetivacao };

// The ORDER BY of the list's sort index (OrdemLancamento, "MOV_DESMOV_DESC"),
// from a fixed table of the list's columns; empty for any other name (the
// rows then come in the database's order).
QString OrdemSql(const QString &ordemLancamento);

// The selection: the account bound as :CODCON, the period as :DATINI and
// :DATFIM on the chosen date, in the list's order. Columns: MOV_CODCON,
// MOV_DATMOV, MOV_DATEFE, MOV_SUBCAT, MOV_CODCAT, MOV_DESMOV, MOV_VALPRE,
// MOV_VALREA, MOV_DEBCRE, MOV_OBSERVACAO, BAIXADO ("SIM", "NÂO" or empty
// in every language) and IMAGEM ('S' when the entry has a picture).
QString SqlSelecao(BaseData base, const QString &ordemLancamento);

// The selected rows, a plain snapshot: the columns above, the two values
// as cents (qint64), dates as QDate, texts trimmed.
struct Selecao
{
    ReportTable linhas;
    Money totalPrevisto;   // debits and credits alike
    Money totalRealizado;
    int quantidade() const { return linhas.rowCount(); }
    // The account of the first row; empty when there is none.
    QString conta() const;
};

// Runs the selection on the connection. False with the database's text in
// erro when it fails.
bool Seleciona(const QString &conexao, int conta, const QDate &inicio, const QDate &fim, BaseData base,
               const QString &ordemLancamento, Selecao *selecao, QString *erro);

// What the printout and the sheet show besides the rows.
struct Contexto
{
    QString idioma;      // "P", "I", "E", "F" or "T"
    QDate inicio;
    QDate fim;
    BaseData base = BaseData::Movimento;
    QString ordem;       // the list's order in words (TituloOrdemLancamento)
    QString cabecalho;   // the settings row's header text, as stored
    QImage logo;         // printout
    QString rodape;      // printout: the footer line
    QString imagemExcel; // sheet: the logo file; empty: none
};

// The two title lines of the printout and of the sheet.
QString LinhaTitulo(const Contexto &contexto, const QString &conta);
QString LinhaBase(const Contexto &contexto);
QString PlanilhaLinhaTitulo(const Contexto &contexto, const QString &conta);
QString PlanilhaLinhaBase(const Contexto &contexto);
// The sheet's count line: the words, the count, 205 spaces and the totals
// label (Italian: the words and the count only).
QString PlanilhaLinhaTotal(const QString &idioma, int quantidade);
// Whether the posted word of a row shows the posted mark.
bool Baixado(const QString &palavra);

// The printout.
class TfrmRelImpressaoMovimentoCadastro
{
public:
    TfrmRelImpressaoMovimentoCadastro(const Selecao *selecao, const Contexto &contexto);
    TfrmRelImpressaoMovimentoCadastro(const TfrmRelImpressaoMovimentoCadastro &) = delete;
    TfrmRelImpressaoMovimentoCadastro &operator=(const TfrmRelImpressaoMovimentoCadastro &) = delete;

    Report &relatorio() { return m_relatorio; }

    static constexpr int TamanhoDescricao = 65;
    static QColor corDebito() { return QColor(Qt::red); }
    static QColor corCredito();   // the hot-light colour of the list
    static QColor corRodape() { return QColor(128, 128, 128); }
    // The pictures of the image mark and the posted mark.
    static QImage MarcaImagem();
    static QImage MarcaBaixado();

private:
    QString contaAtual(const ReportContext &contexto) const;

    const Selecao *m_selecao;
    Contexto m_contexto;
    Report m_relatorio;
};

// The sheet: the common frame (logo, B1 to B4, dashes, headings in row 6),
// a row per entry from row 8 (dates, codes and amounts as cells of their
// kind, debits red and credits blue), dashes, the count line and the sums.
class PlanilhaMovimentoConta
{
public:
    PlanilhaMovimentoConta(const Selecao *selecao, const Contexto &contexto);

    // Called with the number of rows written so far, after each row.
    std::function<void(int)> progresso;

    // Writes the file under a temporary name and renames it when complete;
    // false with erro() when it could not be written (the target is left
    // as it was).
    bool grava(const QString &arquivo);
    QString erro() const { return m_erro; }

    static constexpr int QuantidadeTracos = 243;
    static constexpr int EspacosTotal = 205;
    static constexpr int CorDebito = 255;        // red
    static constexpr int CorCredito = 16711680;  // blue

private:
    const Selecao *m_selecao;
    Contexto m_contexto;
    QString m_erro;
};

} // namespace RelMovimentoConta
