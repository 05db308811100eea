#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class ClientDataSet;

// The period query's search in its listing, without the window: what each
// option looks for, which listed rows match, and what the inputs as typed
// make of a search. It reads only the rows the listing holds, never the
// database; no text the user typed reaches any statement.
namespace BuscaPeriodo {

enum class Opcao { Nenhuma, Data, SubCategoria, Categoria, Descricao, Observacao, Valor };

// The messages of a search (keys S1 to S8).
enum class Mensagem {
    Nenhuma,
    DataForaDoPeriodo,     // S1
    DataNaoEncontrada,     // S2
    SubCategoriaInvalida,  // S3
    CategoriaInvalida,     // S4
    DescricaoInvalida,     // S5
    ObservacaoInvalida,    // S6
    ValorFinalMenor,       // S7
    FimDaPesquisa          // S8
};

// The fields of a listed entry a search compares.
struct Linha
{
    QDate datmov, datefe;
    QVariant subcat, codcat;  // codes; null when the entry has none
    QString desmov, observacao;
    qint64 valpre = 0, valrea = 0;  // cents
};
// The row of the listing at that place of its walk order.
Linha LinhaDe(const ClientDataSet *listagem, int linha);

// What a search looks for.
struct Criterio
{
    Opcao opcao = Opcao::Nenhuma;
    // Date: the day, on the movement date (porDataMovimento) or the
    // effective date.
    QDate data;
    bool porDataMovimento = true;
    // Subcategory and category: the code as typed, compared as text ("05"
    // is not 5). Description and observation: the text looked for,
    // case-sensitive, anywhere; an empty text is in no row.
    QString texto;
    // Value: the planned (porValorPrevisto) or the realised value, as its
    // text TextoValorBusca, between the two bounds' texts (both included),
    // compared character by character.
    bool porValorPrevisto = true;
    QString valorInicial, valorFinal;
};

// An amount as the search compares it: "000000000,00" (at least nine
// digits before the comma, two after, a minus in front of a negative
// amount). Amounts of a thousand million or more have longer texts, and
// compare by their first characters.
QString TextoValorBusca(qint64 centavos);

// Whether the row matches (any option but the date; the date search
// locates instead).
bool Casa(const Linha &linha, const Criterio &criterio);
// The rows (walk order) that match, from the first listed row to the last.
QList<int> LinhasQueCasam(const ClientDataSet *listagem, const Criterio &criterio);
// The first row (walk order) on the criterion's date; -1 when none.
int LinhaDaData(const ClientDataSet *listagem, const Criterio &criterio);

// The panel's inputs as they stand when the search button is pressed.
struct Entradas
{
    QDate data;                      // dtp_MovimentoPesquisaPorData
    QDate dataInicial, dataFinal;    // the filter's period
    bool porDataMovimento = true;    // rb_DataMovimento checked
    bool porValorPrevisto = true;    // rb_ValorPrevisto checked
    QString subCategoria, categoria; // the code edits
    QString descricao, observacao;   // the text edits
    QString valorInicial, valorFinal; // the amount edits
};

// What the inputs make of a search before any row is looked at.
struct Preparo
{
    // A message before the walk (S1, S3 to S7); Nenhuma for none.
    Mensagem aviso = Mensagem::Nenhuma;
    // Whether the rows are then looked at (false: the search ends with the
    // message; an option not chosen ends at once, without one).
    bool busca = false;
    // The amount edits' texts, normalised; the final one takes the initial
    // one's text when it was 0 and below it.
    QString textoValorInicial, textoValorFinal;
    Criterio criterio;
};
Preparo Prepara(Opcao opcao, const Entradas &entradas);

} // namespace BuscaPeriodo
