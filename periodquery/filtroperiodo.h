#pragma once

#include <QDate>
#include <QString>

class ClientDataSet;

// What the period query's filter buttons and fields decide without a
// window: the register steppers (shared with the account balances), the
// range buttons, the period buttons with the final date's day rule, the
// tally's lines, and the tables of Enter, Esc and the arrow keys.

// --- register steppers -------------------------------------------------------
// A register dataset (accounts, subcategories or categories) and the name of
// its integer code field. The steppers leave the dataset on the row whose
// code they wrote; an empty register writes nothing.
struct Registro
{
    ClientDataSet *dados = nullptr;
    QString campo;  // CON_CODIGO, SUB_CODIGO or CAT_CODIGO
};

// "<": the greatest code of the register below the code, the first code
// when none is below. The code must be a whole number of 32 bits: otherwise
// false with the conversion's message in erro, nothing changed.
bool ContaSubcategoriaouCategoriaRetrocede(const Registro &registro, QString &codigo, QString *erro = nullptr,
                                           const QString &idioma = QStringLiteral("P"));
// ">": the smallest code of the register above the code, the last code when
// none is above; a blank code takes the first code. Codes compare as texts
// left-padded with "0" to 50 characters, so any text can be stepped.
void ContaSubcategoriaouCategoriaAvanca(const Registro &registro, QString &codigo);

// --- range buttons ------------------------------------------------------------
enum class TipoFaixa { Conta, SubCategoria, Categoria };
enum class LadoFaixa { Inicial, Final };
enum class BotaoFaixa { Primeiro, Retrocede, Avanca, Ultimo, Todas, Limpar };

struct FaixaCodigos
{
    QString inicial;
    QString final;
};

struct ResultadoFaixa
{
    bool ok = true;
    QString erro;      // the message to show when not ok; nothing was changed
    QString foco;      // object name of the edit that holds the bad text
};

// One button of a range (the lado is ignored by Todas and Limpar). The
// account buttons compare the two codes as whole numbers; a step or a
// comparison that meets a text that is not one refuses the button before
// anything changes. Subcategories and categories compare as padded texts,
// a blank counting as code 0. Limpar leaves the register on its first row.
ResultadoFaixa AplicaBotaoFaixa(TipoFaixa tipo, LadoFaixa lado, BotaoFaixa botao, FaixaCodigos &faixa,
                                const Registro &registro, const QString &idioma);

// Rules of the range edits while typing.
enum class RegraFaixa {
    Nenhuma,
    ElevaFinal,            // a final blank or below a non-blank initial takes the initial
    InicialZeroEmBranco,   // Enter in the initial subcategory: "0" or blank -> blank; then a
                           // final "0" or blank takes the initial's text
    FinalVazioTomaInicial, // Enter in the initial category: a blank final takes the initial
};
void AplicaRegraFaixa(RegraFaixa regra, FaixaCodigos &faixa);

// --- the period -----------------------------------------------------------------
// The period and the final date's memory (program-wide, FimDeMesDataFinal
// "S" while the final date stands on month ends).
struct EstadoPeriodo
{
    QDate inicial;
    QDate final;
    QString fimDeMesDataFinal = QStringLiteral("S");
    int diaDataFinal = 0;          // DiaDataFinal
    QString textoDiaDataFinal;     // TextoDiaDataFinal
    int anoCorrente = 0;           // AnoCorrente
};

enum class BotaoPeriodo {
    InicialRetroceMes, InicialAvancaMes, InicialRetroceAno, InicialAvancaAno,
    FinalRetrocedeMes, FinalAvancaMes, FinalRetrocedeAno, FinalAvancaAno,
    MesAtual, AnoAtual, JaneiroMesAtual,
};
// The button's new period; hoje for the three current-period buttons.
// Every date it makes is a real date (month ends by the Gregorian
// calendar).
void AplicaBotaoPeriodo(BotaoPeriodo botao, EstadoPeriodo &estado, const QDate &hoje);

// The final date's month steppers alone.
QDate DataFinalRetrocedeMes(const QDate &final, int diaDataFinal, bool fimDeMes);
QDate DataFinalAvancaMes(const QDate &final, const QString &textoDiaDataFinal, bool fimDeMes);
// "S" when the final date, as left, counts as a month end: the 29th of
// February, the 30th of a 30-day month, the 31st; "N" otherwise.
QString FimDeMesDataFinal(const QDate &final);
// Leaving the final date notes its day and the month-end flag.
void NotaDataFinal(EstadoPeriodo &estado);
// Leaving the initial date: a period inside one month, or reversed, ends
// at the initial date's month end.
QDate FinalAoSairDataInicial(const QDate &inicial, const QDate &final);

// --- the tally ---------------------------------------------------------------------
// The amount of a listed row: its debit side unless it is a credit, as a
// positive amount (cents).
qint64 ValorDaLinha(const QString &debitoCredito, qint64 debito, qint64 credito);
// One line of the statement: the sign, the amount and the new total, each
// "###,###,##0.00" padded to 12 characters.
QString LinhaDemonstrativo(const QString &sinal, qint64 valor, qint64 total);

// --- keys ---------------------------------------------------------------------------
// What Enter (13) and Esc (27) do in a filter field.
enum class AcaoTecla {
    Nada,           // the key goes on as usual
    Consome,        // the key is eaten, nothing else
    PesquisaConta,  // the account look-up
    Proximo,        // the next control in tab order
    Consultar,      // the focus to the query button (not pressed)
    Sair,           // press Sair: the screen closes
    Cancelar,       // press Cancelar
};
struct TeclaCampo
{
    AcaoTecla acao = AcaoTecla::Nada;
    RegraFaixa regra = RegraFaixa::Nenhuma;  // applied before the action
};
TeclaCampo AcaoTeclaFiltro(const QString &campo, int tecla);

// The arrow walk: where Right (39), Left (37), Up (38) and Down (40) take
// the focus from a field, after the field handled the key.
struct DestinoSeta
{
    enum Tipo { Fica, Proximo, Anterior, Campo } tipo = Fica;
    QString campo;  // for Campo
};
// cursor: the caret's position, tamanho: the text's length (either -1 for
// fields without a caret), texto: the field's text.
DestinoSeta DestinoTeclaSeta(const QString &campo, int tecla, int cursor, int tamanho, const QString &texto);
// The fields the walk knows.
bool CampoDaCaminhada(const QString &campo);

// --- field rules ------------------------------------------------------------------------
// The digits-only rule: a text whose last character is not a digit (an
// empty one included) is cleared; only the last character is tested.
QString RegraSoDigitos(const QString &texto);
// The code fields' key filter: Backspace, Tab and the digits pass.
bool TeclaCodigoAceita(QChar c);
// An account code for the look-up: a whole number of 32 bits made of
// digits only; false for anything else.
bool CodigoContaPesquisavel(const QString &texto, int *codigo);

// --- all entries of the account range ------------------------------------------------
// The first and the last date of the basis among the entries of the account
// range (every account when todasContas), the codes bound; an entry without
// an effective date has no date on that basis.
struct DatasLancamentos
{
    bool ok = true;
    QString erro;        // the database's text when the statement failed
    bool vazio = true;   // no dated entry in the range
    QDate primeira;
    QDate ultima;
};
DatasLancamentos PeriodoTodoMovimento(const QString &conexao, bool todasContas, int contaInicial, int contaFinal,
                                      bool porDataMovimento);
