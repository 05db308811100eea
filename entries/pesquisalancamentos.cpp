/*
 * Finds entries among the rows a ClientDataSet already holds, by row index in the list's current
 * order. LinhaDaData handles a date search on its own. The other kinds go through a Criterio:
 * Corresponde tests it against one row, and Proxima tests it from a start row onward, so a walk
 * can go on from any row. Each function that takes the list gives -1 or false when the list is not
 * active.
 */
#include "entries/pesquisalancamentos.h"

#include "platform/clientdataset.h"

namespace PesquisaLancamentos {

// Days are compared whole. Today minus 366 days is still allowed, one day earlier is not, and an
// invalid date never is.
bool DataPermitida(const QDate &data, const QDate &hoje)
{
    return data.isValid() && data >= hoje.addDays(-366);
}

// Every row is checked on MOV_DATMOV before any row on MOV_DATEFE. So a movement-date match in a
// late row wins over an effect-date match in an early one, and a list lacking either field just
// skips it.
int LinhaDaData(const ClientDataSet *lista, const QDate &data)
{
    if (!lista->isActive())
        return -1;
    for (const char *nome : {"MOV_DATMOV", "MOV_DATEFE"}) {
        const int campo = lista->fieldIndex(QLatin1String(nome));
        if (campo < 0)
            continue;
        for (int linha = 0, n = lista->recordCount(); linha < n; ++linha)
            if (lista->valueAt(linha, campo).toDate() == data)
                return linha;
    }
    return -1;
}

namespace {

QString textoDe(const ClientDataSet *lista, int linha, const char *nome)
{
    const int campo = lista->fieldIndex(QLatin1String(nome));
    if (campo < 0)
        return QString();
    const QVariant v = lista->valueAt(linha, campo);
    return v.isNull() ? QString() : v.toString();
}

// The field holds whole cents, so 1234 is compared as Money::fromCents(1234). A null or missing
// field is never in range.
bool naFaixa(const ClientDataSet *lista, int linha, const char *nome, const Criterio &c)
{
    const int campo = lista->fieldIndex(QLatin1String(nome));
    if (campo < 0)
        return false;
    const QVariant v = lista->valueAt(linha, campo);
    if (v.isNull() || !v.isValid())
        return false;
    const Money valor = Money::fromCents(v.toLongLong());
    return valor >= c.inicial && valor <= c.final;
}

} // namespace

bool Corresponde(const ClientDataSet *lista, int linha, const Criterio &c)
{
    if (!lista->isActive() || linha < 0 || linha >= lista->recordCount())
        return false;
    switch (c.tipo) {
    case Tipo::SubCategoria:
        return textoDe(lista, linha, "MOV_SUBCAT") == c.texto;
    case Tipo::Categoria:
        return textoDe(lista, linha, "MOV_CODCAT") == c.texto;
    case Tipo::Descricao:
    case Tipo::Observacao: {
        // An input of blanks only is looked for as nothing, which no text holds.
        const QString procurado = c.texto.trimmed();
        if (procurado.isEmpty())
            return false;
        return textoDe(lista, linha, c.tipo == Tipo::Descricao ? "MOV_DESMOV" : "MOV_OBSERVACAO")
            .contains(procurado, Qt::CaseSensitive);
    }
    case Tipo::Valor:
        // One value in range is enough, so a row whose planned value fits matches even when its
        // realised value is null.
        return naFaixa(lista, linha, "MOV_VALPRE", c) || naFaixa(lista, linha, "MOV_VALREA", c);
    case Tipo::Data:
    case Tipo::Nenhum:
        return false;
    }
    return false;
}

int Proxima(const ClientDataSet *lista, int aPartirDe, const Criterio &criterio)
{
    if (!lista->isActive())
        return -1;
    // A negative start begins at row 0.
    for (int linha = qMax(0, aPartirDe), n = lista->recordCount(); linha < n; ++linha)
        if (Corresponde(lista, linha, criterio))
            return linha;
    return -1;
}

// Example: 100 to 50 gives FinalMenor, 100 to 0 gives FinalZero, and 50 to 50 or 0 to 0 gives
// Pesquisa.
Faixa VerificaFaixa(const Money &inicial, const Money &final)
{
    if (!(final < inicial))
        return Faixa::Pesquisa;
    return final.isZero() ? Faixa::FinalZero : Faixa::FinalMenor;
}

} // namespace PesquisaLancamentos
