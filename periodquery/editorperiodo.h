#pragma once

#include "core/idioma.h"
#include "core/money.h"
#include "entries/lancamento.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ClientDataSet;
class TdmPrincipal;

// The period query's in-place entry editor without its window: what the
// fields hold, the checks of the save and of each code field, the entries a
// save writes and the save itself. The save reuses the entry form's
// instalment plan and its one-transaction write (entries/lancamento.h) on
// the period query's listing.
namespace EditorPeriodo {

// The editor's fields as typed.
struct Campos
{
    QString conta;
    QDate dataMovimento;
    QDate dataEfetivacao;
    QString parcelas = QStringLiteral("1");
    QString subCategoria;
    QString categoria;
    QString descricao;
    QString valorPrevisto = QStringLiteral("0,00");
    QString valorRealizado = QStringLiteral("0,00");
    QString debitoCredito;   // the box's word
    QString baixado;         // the box's word
    QString observacao;
};

// The listing's current row, as the editor compares with it and fills
// itself from it.
struct Linha
{
    bool existe = false;
    qint64 sequencia = 0;
    int conta = 0;
    QDate dataMovimento;
    QDate dataEfetivacao;
    int subCategoria = 0;
    int categoria = 0;
    QString descricao;
    Money valorPrevisto;
    Money valorRealizado;
    QString debitoCredito;   // 'D' or 'C'
    QString baixado;         // 'S' or 'N'
    QString observacao;
};
Linha LinhaAtual(const ClientDataSet *listagem);

// The fields a change of the current row starts from: the codes as
// numbers, the amounts "#########0.00" (no thousands points: they pass
// through Money both ways), the box words of the language.
Campos CamposDaLinha(const Linha &linha, const QString &idioma);

// --- the look-ups ---------------------------------------------------------------------------
enum class Cadastro { Conta, SubCategoria, Categoria };
struct Pesquisa
{
    bool ok = true;       // false: the database could not answer (erro)
    bool achou = false;
    QString nome;         // CAT_NOME / SUB_NOME / CON_NOME of the row found
    QString erro;
};
// One look-up of a code in its register; each check makes its own.
using Pesquisador = std::function<Pesquisa(Cadastro cadastro, int codigo)>;
// The data module's look-up queries (:CODCON, :SUBCAT, :CODCAT).
Pesquisador PesquisadorDoBanco(TdmPrincipal *dm);

// --- the save's checks ----------------------------------------------------------------------
enum class Campo { Nenhum, Conta, Parcelas, SubCategoria, Categoria, Descricao, DebitoCredito, Baixado };
struct Verificacao
{
    enum Resultado { Recusa, NadaMudou, Grava } resultado = Grava;
    int mensagem = 0;          // 1 to 8; 0: a database error (erro)
    QString texto;             // the message in the language
    Campo foco = Campo::Nenhum;
    bool soObservacao = false; // alter: only the observation differs
    QString erro;
};
// Steps 2 to 10 of the save, in their order. modo: "I", "A" or "D"; linha:
// the listing's current row (alter compares with it; its account passes the
// look-up). A code that is no whole number is not registered (message 8).
Verificacao VerificaGravacao(const Campos &campos, const QString &modo, const Linha &linha,
                             const Pesquisador &pesquisa, const QString &idioma);

// --- what a save writes ------------------------------------------------------------------------
// The instalment count of the field (checked before: at least 1).
int QuantidadeParcelas(const QString &texto);
// The entries of a save: one per instalment a month apart (the entry
// form's plan), the trimmed description with " i/n" and the language's
// suffix when numero; mode "D" takes the duplicate dialog's dates.
QList<Lancamento::Parcela> Parcelas(const Campos &campos, const QString &modo, bool numero,
                                    const QDate &dataMovimentoDuplicacao, const QDate &dataEfetivacaoDuplicacao,
                                    const QString &idioma);
// Whether the previous balance must be computed again: any entry written
// lies before the period's first date on the date basis.
bool RecalculaSaldoAnterior(const QList<Lancamento::Parcela> &parcelas, bool porDataMovimento,
                            const QDate &dataInicial);
// The write of a verified editor: codes, amounts (the duplicate dialog's
// values in place of the editor's when given), D/C and posted letters, the
// observation in upper case.
Lancamento::Gravacao MontaGravacao(const Campos &campos, const QString &modo, const Linha &linha,
                                   const QList<Lancamento::Parcela> &parcelas,
                                   const std::optional<Money> &previstoDuplicacao = {},
                                   const std::optional<Money> &realizadoDuplicacao = {});
// Writes it into the listing in one transaction with the entry counter
// (new entries from SEQ_MOVIMENTO + 1). A refusal stores nothing, the
// counter included; erro holds the database's text.
bool Grava(TdmPrincipal *dm, ClientDataSet *listagem, const Lancamento::Gravacao &gravacao, const QString &idioma,
           QString *erro, QList<qint64> *numeros = nullptr);

// --- the field checks ----------------------------------------------------------------------------
struct ChecagemCampo
{
    enum Resultado { Pesquisa, Aceito, Recusado } resultado = Aceito;
    QString mensagem;          // refused: the message; empty with a database error (erro)
    QString texto;             // refused: what the field takes
    QString descricao;         // category accepted: the blank description's new text (null: unchanged)
    QString erro;
};
// Enter in the account: blank opens the lookup; a new entry's account equal
// to the filter's initial account, and a changed entry's own account, pass
// without a look-up; any other code is looked up itself.
ChecagemCampo ChecaConta(const QString &texto, const QString &modo, const QString &contaInicialFiltro,
                         const Linha &linha, const Pesquisador &pesquisa, const QString &idioma);
ChecagemCampo ChecaSubCategoria(const QString &texto, const QString &modo, const Linha &linha,
                                const Pesquisador &pesquisa, const QString &idioma);
// descricao: the description as it stands (filled only when blank).
ChecagemCampo ChecaCategoria(const QString &texto, const QString &modo, const Linha &linha,
                             const QString &descricao, const Pesquisador &pesquisa, const QString &idioma);

// --- texts of the fields ------------------------------------------------------------------------------
QString RotuloDescricao(const QString &descricao, const QString &idioma);
// The first tab's caption by mode; null for another mode (kept).
QString LegendaAba(const QString &modo, const QString &idioma);
// The period warning of leaving a date: null when the date is inside.
QString AvisoPeriodo(bool movimento, const QDate &data, const QDate &inicial, const QDate &final,
                     const QString &idioma);

// The replace-by label of the description by the text to replace.
struct RotuloSubstituirPor
{
    QString rotulo;
    QString dica;
    int esquerdaCampo = 0;
    int esquerdaRotulo = -1;   // -1: unchanged
};
RotuloSubstituirPor RotuloSubstituir(const QString &textoSubstituir, const QString &idioma);

// A text of a table in the language, Portuguese where it has none.
QString Texto(const TextoIdiomas &t, const QString &idioma);

} // namespace EditorPeriodo
