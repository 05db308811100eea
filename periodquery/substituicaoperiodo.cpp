/*
 * Turns the listed rows of a period query into a list of column writes and stores that list in one
 * transaction. Fotografa copies each row of the ClientDataSet into a Linha. Planeja then walks
 * those Linhas once, in order, and, by the Pedido's option, appends Mudanca entries (entry number,
 * column, value) and counts what the result message reports. Grava writes the plan, one checked
 * update per entry through GravacaoConferida::Escritor, comparing against the values the listing
 * read. Planeja never reads the database, so the rules can be exercised from Linha lists alone.
 * NomeColuna is where every written column name comes from.
 */
#include "periodquery/substituicaoperiodo.h"

#include "core/dmprincipal.h"
#include "entries/gravacaoconferida.h"
#include "platform/clientdataset.h"
#include "platform/transactionguard.h"

namespace SubstituicaoPeriodo {

namespace {

// The description's special forms, compared after trimming.
const QLatin1String FormaPrefixo("*...");
// Planeja compares these against the trimmed replace text: "*..." puts the new text before the
// description and "...*" puts it after, each joined by one space.
const QLatin1String FormaSufixo("...*");

// Null or invalid becomes an empty string, so a missing description or observation compares like a
// blank one.
QString textoDe(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// Codes become decimal text through toLongLong, so a stored 12 reads "12". Planeja compares this
// text with the edit's text as typed.
QString codigoDe(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? QString::number(v.toLongLong()) : QString();
}

// The column value is taken as whole cents. Null reads as zero, so a missing amount compares equal
// to an empty money edit.
Money dinheiroDe(const QVariant &v)
{
    return Money::fromCents(v.isValid() && !v.isNull() ? v.toLongLong() : 0);
}

// A code edit's text as the integer it stands for ("012" is 12).
QVariant inteiroDe(const QString &texto)
{
    // Gives an invalid QVariant when the text is no integer: " 7 " gives 7, "abc" gives an invalid
    // QVariant.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

// A money edit's text; an empty one is zero.
Money valorDe(const QString &texto)
{
    // An unparsable text falls back to Money() as well, so it is treated like an empty edit.
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return Money();
    return Money::parse(t).value_or(Money());
}

// Every occurrence of texto, ignoring case, replaced by por.
QString trocaTodas(QString fonte, const QString &texto, const QString &por)
{
    // fonte is taken by value, so replace works on a copy and the caller's text stays as it was.
    return fonte.replace(texto, por, Qt::CaseInsensitive);
}

void poe(Plano &p, const Linha &l, Coluna c, const QVariant &valor)
{
    // Changes are appended in call order. Planeja finishes one row before it moves to the next, so
    // every change of an entry stands next to the others, which is what Grava's grouping needs.
    p.mudancas.append({l.sequencia, c, valor});
}

} // namespace

QString NomeColuna(Coluna coluna)
{
    // Each Coluna maps to its MOVIMENTO column. Grava builds its column list only from these
    // names.
    switch (coluna) {
    case Coluna::Descricao: return QStringLiteral("MOV_DESMOV");
    case Coluna::Observacao: return QStringLiteral("MOV_OBSERVACAO");
    case Coluna::ValorPrevisto: return QStringLiteral("MOV_VALPRE");
    case Coluna::ValorRealizado: return QStringLiteral("MOV_VALREA");
    case Coluna::Conta: return QStringLiteral("MOV_CODCON");
    case Coluna::Categoria: return QStringLiteral("MOV_CODCAT");
    case Coluna::SubCategoria: return QStringLiteral("MOV_SUBCAT");
    case Coluna::DataMovimento: return QStringLiteral("MOV_DATMOV");
    case Coluna::DataEfetivacao: return QStringLiteral("MOV_DATEFE");
    case Coluna::DebitoCredito: return QStringLiteral("MOV_DEBCRE");
    }
    return QString();
}

QList<Linha> Fotografa(const ClientDataSet *listagem)
{
    QList<Linha> r;
    // A null or inactive listing gives an empty list, and Planeja then plans nothing.
    if (!listagem || !listagem->isActive())
        return r;
    // Field indexes are looked up once, before the loop, and not once per row.
    const auto campo = [listagem](const char *nome) { return listagem->fieldIndex(QLatin1String(nome)); };
    const int seque = campo("MOV_SEQUE"), conta = campo("MOV_CODCON"), cat = campo("MOV_CODCAT"),
              sub = campo("MOV_SUBCAT"), datmov = campo("MOV_DATMOV"), datefe = campo("MOV_DATEFE"),
              desc = campo("MOV_DESMOV"), obs = campo("MOV_OBSERVACAO"), dc = campo("MOV_DEBCRE"),
              pre = campo("MOV_VALPRE"), rea = campo("MOV_VALREA"), cre = campo("CREDITO"), deb = campo("DEBITO");
    r.reserve(listagem->recordCount());
    for (int i = 0; i < listagem->recordCount(); ++i) {
        Linha l;
        // A null entry number reads as 0.
        l.sequencia = listagem->valueAt(i, seque).toLongLong();
        l.conta = codigoDe(listagem->valueAt(i, conta));
        l.categoria = codigoDe(listagem->valueAt(i, cat));
        l.subcategoria = codigoDe(listagem->valueAt(i, sub));
        l.dataMovimento = listagem->valueAt(i, datmov).toDate();
        l.dataEfetivacao = listagem->valueAt(i, datefe).toDate();
        l.descricao = textoDe(listagem->valueAt(i, desc));
        l.observacao = textoDe(listagem->valueAt(i, obs));
        // Trimmed so that a padded sign such as "C " still matches "C" in the value and
        // debit/credit rules.
        l.debitoCredito = textoDe(listagem->valueAt(i, dc)).trimmed();
        l.previsto = dinheiroDe(listagem->valueAt(i, pre));
        l.realizado = dinheiroDe(listagem->valueAt(i, rea));
        l.credito = dinheiroDe(listagem->valueAt(i, cre));
        l.debito = dinheiroDe(listagem->valueAt(i, deb));
        r << l;
    }
    return r;
}

int Ocorrencias(const QString &fonte, const QString &texto)
{
    // An empty texto would be found again at the same position each time, because the search moves
    // forward by texto.size(), so it returns 0 at once. For example, fonte "aaaa" and texto "aa"
    // are found at 0 and then at 2, and the search from 4 ends: 2.
    if (texto.isEmpty())
        return 0;
    int n = 0;
    for (qsizetype at = fonte.indexOf(texto, 0, Qt::CaseInsensitive); at >= 0;
         at = fonte.indexOf(texto, at + texto.size(), Qt::CaseInsensitive))
        ++n;
    return n;
}

Plano Planeja(const QList<Linha> &linhas, const Pedido &pedido, const QDate &inicioPeriodo)
{
    Plano p;
    // Only the description and observation options use these trimmed texts. The code options
    // compare the untrimmed substituir.
    const QString s = pedido.substituir.trimmed();
    const QString r = pedido.substituirPor.trimmed();
    // Marks the row as taken, records one change and counts it once.
    const auto conta = [&p](const Linha &l, Coluna c, const QVariant &valor) {
        p.alterou = true;
        poe(p, l, c, valor);
        ++p.contagem;
    };

    for (const Linha &l : linhas) {
        switch (pedido.opcao) {
        case Opcao::Nenhuma:
            break;

        case Opcao::Correcao:
            // The correction copies the realised amount into the planned one only where the two
            // differ.
            if (l.realizado != l.previsto)
                conta(l, Coluna::ValorPrevisto, l.realizado.toSqlValue());
            break;

        case Opcao::Valor: {
            // Only rows signed C or D take part. The amount compared is the credit for C and the
            // debit for D.
            if (l.debitoCredito != QLatin1String("C") && l.debitoCredito != QLatin1String("D"))
                break;
            const Money valor = l.debitoCredito == QLatin1String("C") ? l.credito : l.debito;
            // A blank replace amount matches every row. A row that already holds the new amount is
            // skipped.
            if (!pedido.substituir.trimmed().isEmpty() && valor != valorDe(pedido.substituir))
                break;
            const Money novo = valorDe(pedido.substituirPor);
            if (valor == novo)
                break;
            p.alterou = true;
            // Writing both columns still counts as one replacement.
            if (pedido.ambos) {
                poe(p, l, Coluna::ValorPrevisto, novo.toSqlValue());
                poe(p, l, Coluna::ValorRealizado, novo.toSqlValue());
            } else {
                poe(p, l, pedido.porValorPrevisto ? Coluna::ValorPrevisto : Coluna::ValorRealizado,
                    novo.toSqlValue());
            }
            ++p.contagem;
            break;
        }

        case Opcao::Conta:
        case Opcao::Categoria:
        case Opcao::SubCategoria: {
            const QString &codigo = pedido.opcao == Opcao::Conta       ? l.conta
                                    : pedido.opcao == Opcao::Categoria ? l.categoria
                                                                       : l.subcategoria;
            const Coluna coluna = pedido.opcao == Opcao::Conta       ? Coluna::Conta
                                  : pedido.opcao == Opcao::Categoria ? Coluna::Categoria
                                                                     : Coluna::SubCategoria;
            // A blank replace code matches every row. The codes are compared as texts, so the
            // row's "12" matches substituir "12". A row that already has the new code is skipped.
            if (!pedido.substituir.isEmpty() && pedido.substituir != codigo)
                break;
            if (codigo != pedido.substituirPor)
                conta(l, coluna, inteiroDe(pedido.substituirPor));
            break;
        }

        case Opcao::Data: {
            const QDate data = pedido.porDataMovimento ? l.dataMovimento : l.dataEfetivacao;
            // The date range is inclusive at both ends. Rows without a valid date, or already on
            // the new date, are skipped.
            if (!data.isValid() || data < pedido.dataInicial || data > pedido.dataFinal || data == pedido.dataPor)
                break;
            p.alterou = true;
            if (pedido.ambos) {
                poe(p, l, Coluna::DataEfetivacao, pedido.dataPor);
                poe(p, l, Coluna::DataMovimento, pedido.dataPor);
            } else {
                poe(p, l, pedido.porDataMovimento ? Coluna::DataMovimento : Coluna::DataEfetivacao, pedido.dataPor);
            }
            ++p.contagem;
            // For example, with a period starting on the 1st and a new date on the 28th of the
            // month before, the flag is set.
            if (inicioPeriodo.isValid() && pedido.dataPor < inicioPeriodo)
                p.dataAntesDoPeriodo = true;
            break;
        }

        case Opcao::Descricao: {
            const QString atual = l.descricao.trimmed();
            // A description that would not fit its column stays as it was,
            // uncounted, rather than lose its end.
            const auto descricao = [&](const QString &novo) {
                p.alterou = true;
                if (novo.size() <= TamanhoDescricao)
                    conta(l, Coluna::Descricao, novo);
            };
            if (s == FormaPrefixo) {
                descricao(r + QLatin1Char(' ') + atual);
            } else if (s == FormaSufixo) {
                descricao(atual + QLatin1Char(' ') + r);
            } else if (s.isEmpty()) {
                // With a blank replace text, the whole description becomes r. alterou is set even
                // when it already equals r.
                p.alterou = true;
                if (atual != r)
                    descricao(r);
            } else if (l.descricao.contains(s, Qt::CaseSensitive)) {
                p.alterou = true;
                // A description that would go blank stays as it was.
                const QString novo = trocaTodas(l.descricao, s, r).trimmed();
                if (!novo.isEmpty())
                    descricao(novo);
            }
            break;
        }

        case Opcao::DebitoCredito:
            // A blank from-sign writes nothing. Only rows whose trimmed sign equals it get the
            // to-sign.
            if (!pedido.debitoCreditoDe.isEmpty() && l.debitoCredito == pedido.debitoCreditoDe)
                conta(l, Coluna::DebitoCredito, pedido.debitoCreditoPara);
            break;

        case Opcao::Observacao:
            if (s.isEmpty()) {
                // A blank replace text overwrites every row's observation with r cut to 370
                // characters, and each row counts once.
                conta(l, Coluna::Observacao, r.left(TamanhoObservacao));
            } else if (l.observacao.contains(s, Qt::CaseSensitive)) {
                // Counted by the occurrences replaced.
                const QString atual = l.observacao.trimmed();
                p.alterou = true;
                poe(p, l, Coluna::Observacao, trocaTodas(atual, s, r).trimmed().left(TamanhoObservacao));
                // For example, the observation "pago; pago" with s "pago" adds 2 to the count but
                // writes a single change.
                p.contagem += Ocorrencias(atual, s);
            }
            break;
        }
    }
    return p;
}

bool Grava(TdmPrincipal *dm, const ClientDataSet *listagem, const QList<Mudanca> &mudancas, const QString &idioma,
           QString *erro, QList<qint64> *deixados)
{
    using GravacaoConferida::Resultado;
    // The outputs are cleared first, so a caller sees no earlier error or earlier list after a
    // run.
    erro->clear();
    if (deixados)
        deixados->clear();
    // An empty plan succeeds without opening a transaction.
    if (mudancas.isEmpty())
        return true;
    // An amount its column cannot keep would be stored as another one.
    for (const Mudanca &m : mudancas) {
        if (m.coluna != Coluna::ValorPrevisto && m.coluna != Coluna::ValorRealizado)
            continue;
        // Checked before the transaction opens, so an amount its column cannot keep stops the run
        // before any write.
        const std::optional<Money> valor = Money::fromSqlValue(m.valor);
        if (!valor || !valor->fitsColumn()) {
            *erro = QStringLiteral("%1 > %2").arg(NomeColuna(m.coluna),
                                                  Money::fromCents(Money::MaxStoredCents).toString());
            return false;
        }
    }
    // Maps each entry number to its row in the listing. This is used to find what the listing read
    // for that entry.
    const QHash<qint64, int> posicoes = GravacaoConferida::Posicoes(listagem);
    QList<qint64> alteradas;
    // Every update below runs inside this transaction. Each failure path rolls it back, so no part
    // of the plan stays.
    TransactionGuard transacao(dm->connectionName());
    if (!transacao.isActive()) {
        *erro = transacao.lastError();
        return false;
    }
    {
        // Scoped in braces so the writer is gone before the commit.
        GravacaoConferida::Escritor escritor(dm->connectionName());
        QStringList colunas;
        QList<QVariant> valores, lidos;
        // The changes of one entry stand together in the plan: one statement.
        for (qsizetype i = 0; i < mudancas.size();) {
            const qint64 sequencia = mudancas.at(i).sequencia;
            const auto posicao = posicoes.constFind(sequencia);
            // An entry missing from the listing means the plan no longer matches it, and the user
            // is asked to query again.
            if (posicao == posicoes.cend()) {
                *erro = GravacaoConferida::TextoConsultarNovamente(idioma);
                transacao.rollback(*erro);
                return false;
            }
            colunas.clear();
            valores.clear();
            lidos.clear();
            // Collects the adjacent changes of one entry into one statement, with the values the
            // listing read for those columns as the expected ones.
            for (; i < mudancas.size() && mudancas.at(i).sequencia == sequencia; ++i) {
                const QString coluna = NomeColuna(mudancas.at(i).coluna);
                colunas << coluna;
                valores << mudancas.at(i).valor;
                lidos << GravacaoConferida::ValorLido(listagem, *posicao, coluna);
            }
            switch (escritor.atualiza(GravacaoConferida::IdentidadeDaLinha(listagem, *posicao), colunas, valores,
                                      lidos)) {
            case Resultado::Escrito:
                break;
            // Another desktop changed these columns: the entry is left as it is and the run goes
            // on.
            case Resultado::Alterado:
                alteradas << sequencia;
                break;
            case Resultado::Outro:
                *erro = GravacaoConferida::TextoConsultarNovamente(idioma);
                transacao.rollback(*erro);
                return false;
            case Resultado::Erro:
                *erro = escritor.erro();
                transacao.rollback(*erro);
                return false;
            }
        }
    }
    if (!transacao.commit()) {
        *erro = transacao.lastError();
        return false;
    }
    // deixados is filled only after a successful commit.
    if (deixados)
        *deixados = alteradas;
    return true;
}

} // namespace SubstituicaoPeriodo
