#pragma once

#include "core/money.h"

#include <QDate>
#include <QString>

class ClientDataSet;

// The entry form's find panel without its window: it finds entries among
// the rows the list holds (it never reads the database), walking them in
// the list's current order.
namespace PesquisaLancamentos {

enum class Tipo { Nenhum, Data, SubCategoria, Categoria, Descricao, Observacao, Valor };

// A date more than 366 days before today is not allowed: the list holds
// only the last 366 days.
bool DataPermitida(const QDate &data, const QDate &hoje);

// The row (walk order) of the first entry moved on the date, else of the
// first taking effect on it; -1 when there is none.
int LinhaDaData(const ClientDataSet *lista, const QDate &data);

// What a walk looks for.
struct Criterio
{
    Tipo tipo = Tipo::Nenhum;
    // Subcategory and category: the code as typed, compared as text ("05"
    // is not 5). Description and observation: the text, whose outer blanks
    // are removed before it is looked for, case-sensitive, anywhere.
    QString texto;
    // Values: the planned or the realised value lies in the range, both
    // ends included.
    Money inicial;
    Money final;
};

// Whether the row (walk order) matches.
bool Corresponde(const ClientDataSet *lista, int linha, const Criterio &criterio);
// The first matching row from the row given on (walk order); -1 when none.
int Proxima(const ClientDataSet *lista, int aPartirDe, const Criterio &criterio);

// The value range as typed.
enum class Faixa {
    Pesquisa,     // final not below the initial value: search
    FinalMenor,   // final below the initial value and not 0: tell it
    FinalZero,    // final 0 below the initial value: the final takes the initial, nothing searched
};
Faixa VerificaFaixa(const Money &inicial, const Money &final);

} // namespace PesquisaLancamentos
