#include "periodquery/listagemperiodo.h"

#include "core/money.h"
#include "entries/gravacaoconferida.h"
#include "periodquery/consultaperiodotexts.h"
#include "platform/clientdataset.h"
#include "platform/transactionguard.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace {

qint64 centavos(const QVariant &v)
{
    return v.isNull() || !v.isValid() ? 0 : v.toLongLong();
}

// A running balance to store: its walk position, the entry as the listing
// read it, the balance.
struct SaldoGravar
{
    int linha;
    GravacaoConferida::Identidade entrada;
    qint64 saldo;
};

// The balances are stored by blocks of this many entries, each one
// statement the engine runs whole: one round trip per block instead of one
// per entry. A statement holds at most 256 table contexts and each UPDATE
// takes two; the block's parameters (the description up to 400 bytes in
// the connection's UTF-8) stay well under the engine's 64 KiB message.
constexpr int EntradasPorBloco = 100;

// Each entry is found by its number and by what identifies it as read (as
// every other write from a listing does); the block answers how many it
// found.
QString blocoDeSaldos(int entradas)
{
    QString parametros, corpo;
    for (int i = 1; i <= entradas; ++i) {
        parametros += QStringLiteral("%1S%2 integer = ?, D%2 date = ?, C%2 integer = ?, M%2 varchar(100) = ?, "
                                     "V%2 numeric(15,2) = ?")
                          .arg(i > 1 ? QStringLiteral(", ") : QString())
                          .arg(i);
        corpo += QStringLiteral(" update MOVIMENTO set MOV_SALDO = :V%1 where MOV_SEQUE = :S%1"
                                " and MOV_DATMOV is not distinct from :D%1 and MOV_CODCON is not distinct from :C%1"
                                " and MOV_DESMOV is not distinct from :M%1; ACHADAS = ACHADAS + row_count;")
                     .arg(i);
    }
    return QStringLiteral("execute block (") + parametros
           + QStringLiteral(") returns (ACHADAS integer) as begin ACHADAS = 0;") + corpo
           + QStringLiteral(" suspend; end");
}

// Writes every balance (MOV_SALDO of the entry as read) on the connection,
// inside the caller's transaction. *mudou: some entry is no longer the one
// the listing read (another desktop renumbered or changed it); the caller
// rolls back whatever was written.
bool GravaSaldos(const QString &conexao, const std::vector<SaldoGravar> &saldos, bool *mudou, QString *erro)
{
    *mudou = false;
    const QSqlDatabase db = QSqlDatabase::database(conexao, false);
    QSqlQuery cheio(db);
    bool preparado = false;
    size_t i = 0;
    while (i < saldos.size()) {
        const int n = int(std::min<size_t>(EntradasPorBloco, saldos.size() - i));
        QSqlQuery resto(db);
        QSqlQuery &q = n == EntradasPorBloco ? cheio : resto;
        if (&q == &resto || !preparado) {
            q.setForwardOnly(true);
            if (!q.prepare(blocoDeSaldos(n))) {
                *erro = q.lastError().text();
                return false;
            }
            preparado = preparado || &q == &cheio;
        }
        for (int k = 0; k < n; ++k) {
            const SaldoGravar &g = saldos[i + size_t(k)];
            q.bindValue(5 * k, int(g.entrada.sequencia));
            q.bindValue(5 * k + 1, g.entrada.dataMovimento);
            q.bindValue(5 * k + 2, g.entrada.conta.isValid() ? g.entrada.conta : QVariant(QMetaType::fromType<int>()));
            q.bindValue(5 * k + 3, g.entrada.descricao);
            // The driver takes a decimal as a double and scales it back.
            q.bindValue(5 * k + 4, double(g.saldo) / 100.0);
        }
        if (!q.exec() || !q.next()) {
            *erro = q.lastError().text();
            return false;
        }
        const int achadas = q.value(0).toInt();
        q.finish();
        if (achadas != n) {
            *mudou = true;
            return false;
        }
        i += size_t(n);
    }
    return true;
}

} // namespace

SaldoAnterior ExecutaSaldoAnterior(SingleQuery &query, const InstrucaoSql &instrucao)
{
    SaldoAnterior r;
    query.close();
    instrucao.aplicaEm(query);
    if (!query.open()) {
        r.ok = false;
        r.erro = query.lastError();
        return r;
    }
    if (!query.isEmpty()) {
        r.creditos = query.scaled(QStringLiteral("CREDITO"));
        r.debitos = query.scaled(QStringLiteral("DEBITO"));
    }
    query.close();
    return r;
}

ResultadoListagem ExecutaListagem(ClientDataSet *listagem, const InstrucaoSql &instrucao, const QString &ordem,
                                  qint64 saldoAnterior, bool naoBaixadosNoSaldoAtual,
                                  const ProgressoListagem &progresso, const QString &idioma)
{
    ResultadoListagem r;
    r.saldoAtual = saldoAnterior;
    listagem->close();
    listagem->setIndexName(QString());
    instrucao.aplicaEm(listagem, ordem);
    if (!listagem->open()) {
        r.ok = false;
        r.erro = listagem->lastError();
        return r;
    }
    r.quantidade = listagem->recordCount();
    if (listagem->isEmpty())
        return r;

    const int fSaldo = listagem->fieldIndex(QStringLiteral("MOV_SALDO"));
    const int fCredito = listagem->fieldIndex(QStringLiteral("CREDITO"));
    const int fDebito = listagem->fieldIndex(QStringLiteral("DEBITO"));
    const int fBaixado = listagem->fieldIndex(QStringLiteral("MOV_BAIXADO"));
    const int fImagem = listagem->fieldIndex(QStringLiteral("IMAGEM"));

    // The grid stays frozen during the walk and the gauge goes, whatever
    // ends it.
    struct Fim
    {
        ClientDataSet *d;
        const ProgressoListagem &p;
        int total;
        ~Fim()
        {
            d->enableControls();
            if (p)
                p(total, total, false);
        }
    } fim{listagem, progresso, r.quantidade};
    listagem->disableControls();
    if (progresso)
        progresso(0, r.quantidade, true);
    // The gauge moves about a hundred times, not at every row.
    const int passo = std::max(1, r.quantidade / 100);

    qint64 saldo = saldoAnterior;
    int feitos = 0;
    // The balances that differ from the stored ones, by walk position.
    std::vector<SaldoGravar> gravar;
    const int n = r.quantidade;
    for (int linha = 0; linha < n; ++linha) {
        if (fImagem >= 0 && listagem->valueAt(linha, fImagem).toString() == QLatin1String("S"))
            r.temImagem = true;
        if (naoBaixadosNoSaldoAtual || listagem->valueAt(linha, fBaixado).toString() == QLatin1String("S")) {
            const qint64 debito = centavos(listagem->valueAt(linha, fDebito));
            const qint64 credito = centavos(listagem->valueAt(linha, fCredito));
            saldo += credito - debito;
            r.totalDebitos += debito;
            r.totalCreditos += credito;
        }
        // A row that does not count keeps the balance of the last counted
        // row before it.
        const QVariant guardado = listagem->valueAt(linha, fSaldo);
        if (guardado.isNull() || guardado.toLongLong() != saldo)
            gravar.push_back({linha, GravacaoConferida::IdentidadeDaLinha(listagem, linha), saldo});
        if (progresso && ++feitos % passo == 0)
            progresso(feitos, r.quantidade, true);
    }
    r.saldoAtual = saldo;
    r.alterados = int(gravar.size());

    if (!gravar.empty()) {
        // Stored in one transaction; the listing reads the new balances
        // once they are.
        TransactionGuard transacao(listagem->connectionName());
        QString motivo = transacao.lastError();
        bool mudou = false;
        bool gravou = transacao.isActive() && GravaSaldos(listagem->connectionName(), gravar, &mudou, &motivo);
        if (gravou && !transacao.commit()) {
            gravou = false;
            motivo = transacao.lastError();
        } else if (!gravou && transacao.isActive()) {
            transacao.rollback(motivo);
        }
        if (gravou) {
            for (const SaldoGravar &g : gravar)
                listagem->setStoredValueAt(g.linha, fSaldo, g.saldo);
        } else {
            // Nothing of the run is stored: a balance computed from this
            // listing belongs to no entry another desktop renumbered.
            r.gravacaoRecusada = true;
            r.listagemMudou = mudou;
            r.motivo = mudou ? GravacaoConferida::TextoConsultarNovamente(idioma) : motivo;
        }
    }
    return r;
}

qint64 SequencialAtual(const ClientDataSet *listagem)
{
    return listagem->isActive() && !listagem->isEmpty() ? listagem->asInteger(QStringLiteral("MOV_SEQUE")) : 0;
}

Posicao PosicionaListagem(ClientDataSet *listagem, const RegrasPosicao &regras)
{
    Posicao p;
    p.ordemPorData = regras.ordemConsulta.contains(QLatin1String("MOV_DAT"));
    if (!listagem->isActive() || listagem->isEmpty())
        return p;
    const QString seq = QStringLiteral("MOV_SEQUE");
    const auto retorna = [&] {
        return regras.sequencialRetorno > 0 && listagem->locate(seq, regras.sequencialRetorno);
    };
    // The statement reads the dates ascending: a date order shown
    // descending ("DATA <") walks its index, as the title click made it.
    if (p.ordemPorData && regras.ordemConsulta.contains(QLatin1String("_DESC"))) {
        const QString &o = regras.ordemConsulta;
        const QString campo = o.left(o.indexOf(QLatin1String("_DESC")));
        AplicaOrdem(listagem, {o, true, QString(), campo + QLatin1String(";MOV_SEQUE")});
    }
    if (!p.ordemPorData) {
        const QString &o = regras.ordemConsulta;
        const bool asc = o.contains(QLatin1String("_ASC"));
        const QString campo = o.left(o.indexOf(asc ? QLatin1String("_ASC") : QLatin1String("_DESC")));
        if (!listagem->hasIndex(o))
            listagem->addIndex(o, campo, !asc);
        listagem->setIndexName(o);
        if (retorna())
            return p;
        listagem->first();
        // Back to the row number the editor's save remembered, when the
        // listing still has that many rows.
        if (regras.posicaoLembrada >= 1 && listagem->recordCount() >= regras.posicaoLembrada)
            listagem->setRecNo(regras.posicaoLembrada - 1);
        return p;
    }
    if (retorna())
        return p;
    if (regras.modoLancamento == QLatin1String("A")) {
        if (listagem->locate(seq, regras.sequencialEditado))
            return p;
        p.limpaModoLancamento = true;
    }
    if (!regras.estadoConsulta.isEmpty() && regras.sequencialLembrado > 0
        && listagem->locate(seq, regras.sequencialLembrado))
        return p;
    const QString campoData = regras.porDataMovimento ? QStringLiteral("MOV_DATMOV") : QStringLiteral("MOV_DATEFE");
    for (int d = 0; d <= 10; ++d)
        if (listagem->locate(campoData, regras.hoje.addDays(d)))
            return p;
    listagem->last();
    return p;
}

OrdemTitulo OrdemPorTitulo(const QString &campo, const QString &titulo, const QString &ordemAtual,
                           const QString &estadoConsulta)
{
    OrdemTitulo r;
    const bool nesta = ordemAtual.contains(campo.left(7));
    const bool ascendente = ordemAtual.contains(QLatin1String("_ASC"));
    const bool descendente = ordemAtual.contains(QLatin1String("_DESC"));
    const bool reexecucao = estadoConsulta == QLatin1String("C");
    if (nesta && ascendente)
        r.descendente = !reexecucao;
    else if (nesta && descendente)
        r.descendente = reexecucao;
    else
        r.descendente = reexecucao;
    r.ordem = campo + (r.descendente ? QLatin1String("_DESC") : QLatin1String("_ASC"));
    r.titulo = titulo + (r.descendente ? QLatin1String(" <") : QLatin1String(" >"));
    r.camposIndice = campo.startsWith(QLatin1String("MOV_DAT")) ? campo + QLatin1String(";MOV_SEQUE") : campo;
    return r;
}

void AplicaOrdem(ClientDataSet *listagem, const OrdemTitulo &ordem)
{
    if (!listagem->hasIndex(ordem.ordem))
        listagem->addIndex(ordem.ordem, ordem.camposIndice, ordem.descendente);
    listagem->setIndexName(ordem.ordem);
}

LargurasListagem LargurasPorTitulo(const QString &titulo)
{
    for (const char *p : {"SUBCATEG.", "SOUS", "SOTT"})
        if (titulo.contains(QLatin1String(p)))
            return {90, 49, 431};
    if (titulo.contains(QLatin1String("CAT")))
        return {74, 67, 429};
    return {74, 49, 447};
}

QString DicaPorTitulo(const QString &titulo, const QString &idioma)
{
    using namespace ConsultaPeriodoTexts;
    for (int i = 0; i < QuantidadeDicasOrdem; ++i) {
        const DicaOrdem &d = DicasOrdem[i];
        bool palavra = false;
        for (const char *p : d.palavras) {
            if (!p)
                break;
            const QString w = QString::fromUtf8(p);
            palavra = w.startsWith(QLatin1Char('^')) ? titulo.startsWith(w.mid(1)) : titulo.contains(w);
            if (palavra)
                break;
        }
        if (palavra && titulo.contains(d.marca))
            return texto(d.dica, idioma);
    }
    return QString();
}

QString TextoValor(qint64 c)
{
    return Money::fromCents(c).toString(Money::Grouped);
}

QString TextoValorSimples(qint64 c)
{
    return Money::fromCents(c).toString(Money::Plain);
}
