/*
 * Implements the search over the rows the period listing already holds. Prepara turns the panel's
 * typed inputs into a Criterio, plus a possible warning and the normalised amount texts. The
 * caller then walks the listing with LinhasQueCasam, or with LinhaDaData for a date. Both read
 * each row through LinhaDe and test it with Casa. Amount bounds and row values are both formatted
 * by TextoValorBusca, so they compare as texts of one shape.
 */
#include "periodquery/buscaperiodo.h"

#include "core/formatavalor.h"
#include "core/money.h"
#include "platform/clientdataset.h"

namespace BuscaPeriodo {

namespace {

// Codes are compared as text, and an invalid or null variant becomes the empty string. A row
// without a code therefore never equals a non-empty criterion, and Prepara refuses an empty code
// before any walk.
QString codigoComoTexto(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// An amount edit's text, normalised; its value (0 when it reads none).
qint64 centavosDoEdit(const QString &normalizado)
{
    // Text that Money::parse rejects counts as 0 cents, the same value an empty amount edit gives.
    // Prepara relies on this to treat an empty final amount as 0.
    const std::optional<Money> m = Money::parse(normalizado);
    return m ? m->cents() : 0;
}

} // namespace

Linha LinhaDe(const ClientDataSet *d, int linha)
{
    Linha l;
    // Looks the column up by name on each call. A column absent from the dataset yields an invalid
    // QVariant, which converts below to a null date, an empty string or 0.
    const auto v = [d, linha](const char *campo) {
        const int f = d->fieldIndex(QLatin1String(campo));
        return f < 0 ? QVariant() : d->valueAt(linha, f);
    };
    l.datmov = v("MOV_DATMOV").toDate();
    l.datefe = v("MOV_DATEFE").toDate();
    l.subcat = v("MOV_SUBCAT");
    l.codcat = v("MOV_CODCAT");
    l.desmov = v("MOV_DESMOV").toString();
    l.observacao = v("MOV_OBSERVACAO").toString();
    l.valpre = v("MOV_VALPRE").toLongLong();
    l.valrea = v("MOV_VALREA").toLongLong();
    return l;
}

QString TextoValorBusca(qint64 centavos)
{
    const bool negativo = centavos < 0;
    // Negating through -(c+1)+1 keeps the most negative qint64 from overflowing. For example, -150
    // becomes quint64(149) + 1 = 150.
    const quint64 a = negativo ? quint64(-(centavos + 1)) + 1 : quint64(centavos);
    // For example, 12345 cents gives 123 padded to "000000123" and 45 gives "45", so the text is
    // "000000123,45"; -5 cents gives "-000000000,05".
    const QString inteiros = QString::number(a / 100).rightJustified(9, QLatin1Char('0'));
    const QString decimais = QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
    return (negativo ? QStringLiteral("-") : QString()) + inteiros + QLatin1Char(',') + decimais;
}

bool Casa(const Linha &l, const Criterio &c)
{
    switch (c.opcao) {
    case Opcao::SubCategoria:
        return codigoComoTexto(l.subcat) == c.texto;
    case Opcao::Categoria:
        return codigoComoTexto(l.codcat) == c.texto;
    case Opcao::Descricao:
    case Opcao::Observacao: {
        // An empty text is in no row (it would be "in" every one).
        if (c.texto.isEmpty())
            return false;
        const QString &campo = c.opcao == Opcao::Descricao ? l.desmov : l.observacao;
        return campo.contains(c.texto, Qt::CaseSensitive);
    }
    case Opcao::Valor: {
        // Both bounds come from TextoValorBusca in Prepara. Non-negative amounts of equal width
        // order like their numbers: "000000010,00" falls between "000000005,00" and
        // "000000020,00".
        const QString v = TextoValorBusca(c.porValorPrevisto ? l.valpre : l.valrea);
        return QString::compare(v, c.valorInicial, Qt::CaseSensitive) >= 0
               && QString::compare(v, c.valorFinal, Qt::CaseSensitive) <= 0;
    }
    case Opcao::Data:
        // The validity test stops an unset criterion date from matching rows whose date is also
        // null.
        return (c.porDataMovimento ? l.datmov : l.datefe) == c.data && c.data.isValid();
    case Opcao::Nenhuma:
        break;
    }
    return false;
}

QList<int> LinhasQueCasam(const ClientDataSet *d, const Criterio &c)
{
    QList<int> r;
    // A null or inactive dataset yields an empty list rather than reading rows.
    if (!d || !d->isActive())
        return r;
    for (int i = 0; i < d->recordCount(); ++i)
        if (Casa(LinhaDe(d, i), c))
            r << i;
    return r;
}

int LinhaDaData(const ClientDataSet *d, const Criterio &c)
{
    if (!d || !d->isActive())
        return -1;
    // A copy with the option forced to Data, so Casa takes its date case whatever option the
    // caller's criterion carries.
    Criterio data = c;
    data.opcao = Opcao::Data;
    for (int i = 0; i < d->recordCount(); ++i)
        if (Casa(LinhaDe(d, i), data))
            return i;
    return -1;
}

Preparo Prepara(Opcao opcao, const Entradas &e)
{
    Preparo p;
    Criterio &c = p.criterio;
    c.opcao = opcao;
    c.porDataMovimento = e.porDataMovimento;
    c.porValorPrevisto = e.porValorPrevisto;
    p.textoValorInicial = e.valorInicial;
    p.textoValorFinal = e.valorFinal;
    switch (opcao) {
    case Opcao::Nenhuma:
        return p;
    case Opcao::Data:
        c.data = e.data;
        // A date outside the filter's period sets the warning and leaves busca false, so no row is
        // read.
        if (e.data < e.dataInicial || e.data > e.dataFinal) {
            p.aviso = Mensagem::DataForaDoPeriodo;
            return p;
        }
        p.busca = true;
        return p;
    case Opcao::SubCategoria:
    case Opcao::Categoria: {
        const bool sub = opcao == Opcao::SubCategoria;
        c.texto = sub ? e.subCategoria : e.categoria;
        if (c.texto.isEmpty()) {
            p.aviso = sub ? Mensagem::SubCategoriaInvalida : Mensagem::CategoriaInvalida;
            return p;
        }
        p.busca = true;
        return p;
    }
    case Opcao::Descricao:
    case Opcao::Observacao: {
        const bool desc = opcao == Opcao::Descricao;
        const QString &digitado = desc ? e.descricao : e.observacao;
        if (digitado.isEmpty()) {
            p.aviso = desc ? Mensagem::DescricaoInvalida : Mensagem::ObservacaoInvalida;
            return p;
        }
        // Blanks alone leave nothing to look for: the walk finds no row.
        c.texto = digitado.trimmed();
        p.busca = true;
        return p;
    }
    case Opcao::Valor: {
        p.textoValorInicial = FormataValorEdit(e.valorInicial);
        p.textoValorFinal = FormataValorEdit(e.valorFinal);
        // Both edits go through FormataValorEdit first, and the cents are parsed from that
        // normalised text.
        const qint64 inicial = centavosDoEdit(p.textoValorInicial);
        qint64 final = centavosDoEdit(p.textoValorFinal);
        // For example, initial 10,00 with an empty final gives final 0 < 1000, so both bounds
        // become 1000 and the search is for exactly 10,00. A final of 5,00 instead sets
        // ValorFinalMenor. In both branches the bounds are built and busca is set afterwards.
        if (final < inicial) {
            if (final == 0) {
                // The final amount left empty: the search is for the one amount.
                p.textoValorFinal = p.textoValorInicial;
                final = inicial;
            } else {
                p.aviso = Mensagem::ValorFinalMenor;
            }
        }
        c.valorInicial = TextoValorBusca(inicial);
        c.valorFinal = TextoValorBusca(final);
        p.busca = true;
        return p;
    }
    }
    return p;
}

} // namespace BuscaPeriodo
