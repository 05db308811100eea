/*
 * Renumbers the MOV_SEQUE of movement entries dated from 2000 on, so that they run without gaps
 * from just above the highest number kept before 2000, in date order. Executa reads both maxima
 * and the ordered set inside one transaction, checks the proposed parking offset, then moves each
 * wrong number twice: up past every number in use, then down to its place. Finally it sets
 * PARAMETROS.SEQ_MOVIMENTO to the last number given and commits. PropoeApoio gives the caller a
 * default offset to offer.
 */
#include "core/corrigesequencial.h"

#include "core/dmprincipal.h"
#include "core/parametros.h"
#include "platform/transactionguard.h"

#include <QDate>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>

namespace CorrigeSequencial {

namespace {

// Entries dated before this day keep their numbers; it is the one value bound to the placeholder
// in umValor and in the select of Executa.
const QDate Inicio2000(2000, 1, 1);

// Reads the first column of the first row; a null, which MAX gives when no row matches, yields 0.
// On a failed prepare, exec or row read it returns false with erro set.
bool umValor(TdmPrincipal *dm, const QString &sql, qint64 &valor, QString &erro)
{
    QSqlQuery q(dm->database());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        erro = q.lastError().text();
        return false;
    }
    q.bindValue(0, Inicio2000);
    if (!q.exec() || !q.next()) {
        erro = q.lastError().text();
        return false;
    }
    valor = q.value(0).isNull() ? 0 : q.value(0).toLongLong();
    return true;
}

} // namespace

// Rounds the larger value up to a multiple of 1000, at least 1000: 2345 gives 3000, 3000 stays
// 3000 and 0 gives 1000.
qint64 PropoeApoio(qint64 seqMovimento, qint64 maiorNumero)
{
    const qint64 piso = qMax(seqMovimento, maiorNumero);
    qint64 apoio = 1000;
    while (piso > apoio)
        apoio += 1000;
    return apoio;
}

// Renumbered entries start at base + 1; base is 0 when nothing is dated before 2000.
bool PesquisaSequencial(TdmPrincipal *dm, qint64 &base, QString &erro)
{
    return umValor(dm, QStringLiteral("select MAX(MOV_SEQUE) from MOVIMENTO where MOV_DATMOV < ?"), base, erro);
}

// Used as the floor for the parking offset; 0 when the table is empty.
bool MaiorSequencial(TdmPrincipal *dm, qint64 &maior, QString &erro)
{
    QSqlQuery q(dm->database());
    if (!q.exec(QStringLiteral("select MAX(MOV_SEQUE) from MOVIMENTO")) || !q.next()) {
        erro = q.lastError().text();
        return false;
    }
    maior = q.value(0).isNull() ? 0 : q.value(0).toLongLong();
    return true;
}

Resultado Executa(TdmPrincipal *dm, qint64 apoio, const std::function<void(int, int)> &progresso)
{
    Resultado r;
    Parametros parametros(dm);
    TransactionGuard transacao(dm->connectionName());
    if (!transacao.isActive()) {
        r.erro = transacao.lastError();
        return r;
    }
    qint64 base = 0;
    qint64 maior = 0;
    if (!PesquisaSequencial(dm, base, r.erro) || !MaiorSequencial(dm, maior, r.erro))
        return r;

    // The set to renumber, in date order and, within a date, in the order
    // of the numbers they had.
    QList<qint64> numeros;
    {
        QSqlQuery q(dm->database());
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("select MOV_SEQUE from MOVIMENTO where MOV_DATMOV >= ? "
                                      "order by MOV_DATMOV, MOV_SEQUE"))) {
            r.erro = q.lastError().text();
            return r;
        }
        q.bindValue(0, Inicio2000);
        if (!q.exec()) {
            r.erro = q.lastError().text();
            return r;
        }
        while (q.next())
            numeros.append(q.value(0).toLongLong());
    }
    const qint64 n = numeros.size();

    // A parked number must be above every number in use and fit the column.
    r.minimoApoio = maior;
    // With maior 1500, an apoio of 1000 is refused; minimoApoio tells the caller the least value
    // accepted.
    if (apoio < maior || apoio + base + n > MaiorNumero) {
        r.situacao = Resultado::ApoioRecusado;
        return r;
    }

    const int total = int(2 * n);
    int feitos = 0;
    QList<int> mudados;
    QSqlQuery muda(dm->database());
    if (!muda.prepare(QStringLiteral("update MOVIMENTO set MOV_SEQUE = ? where MOV_SEQUE = ?"))) {
        r.erro = muda.lastError().text();
        return r;
    }
    // Exactly one row must change, so a number that is missing or repeated stops the run with erro
    // set.
    const auto move = [&](qint64 de, qint64 para) {
        muda.bindValue(0, para);
        muda.bindValue(1, de);
        if (!muda.exec()) {
            r.erro = muda.lastError().text();
            return false;
        }
        if (muda.numRowsAffected() != 1) {
            r.erro = QStringLiteral("MOVIMENTO: MOV_SEQUE %1 not found").arg(de);
            return false;
        }
        return true;
    };

    // Pass 1: every entry whose number must change is parked above them all.
    for (int i = 0; i < n; ++i) {
        // Trace with base 10, numbers [11, 14, 12] and apoio 1000: 11 stays, 14 goes to 1012 and
        // 12 to 1013; pass 2 brings 1012 down to 12 and 1013 to 13.
        const qint64 alvo = base + 1 + i;
        if (progresso)
            progresso(++feitos, total);
        if (numeros.at(i) == alvo)
            continue;
        // apoio is at least maior and alvo at least 1, so apoio + alvo is above every number in
        // use and the update never meets a taken number.
        if (!move(numeros.at(i), apoio + alvo))
            return r;
        mudados.append(i);
    }

    const qint64 seqAtual = parametros.seqMovimento();
    if (mudados.isEmpty()) {
        r.situacao = Resultado::SemCorrecao;
        r.seqMovimento = seqAtual;
        // The counter may not stay below a number in use: the next entry
        // would take a number that is already there.
        if (seqAtual < maior) {
            QSqlQuery q(dm->database());
            q.prepare(QStringLiteral("update PARAMETROS set SEQ_MOVIMENTO = ?"));
            q.bindValue(0, maior);
            // This is the only commit when nothing moved; the counter is left as it was when it is
            // already at or above maior.
            if (!q.exec() || !transacao.commit()) {
                r.situacao = Resultado::Falhou;
                r.erro = q.lastError().text() + transacao.lastError();
                return r;
            }
            r.seqMovimento = maior;
            parametros.recarrega();
        }
        if (progresso)
            progresso(total, total);
        return r;
    }

    // Pass 2: the parked entries come down to their places.
    QList<bool> estacionado(n, false);
    for (int i : mudados)
        estacionado[i] = true;
    for (int i = 0; i < n; ++i) {
        if (progresso)
            progresso(++feitos, total);
        // Each parked entry sits at apoio + its target, so the down move can only land on a number
        // freed in pass 1 or never in use.
        if (estacionado.at(i) && !move(apoio + base + 1 + i, base + 1 + i))
            return r;
    }

    // The counter is left at the last number given: with base 10 and 3 entries, 13.
    const qint64 ultimo = base + n;
    if (seqAtual != ultimo) {
        QSqlQuery q(dm->database());
        q.prepare(QStringLiteral("update PARAMETROS set SEQ_MOVIMENTO = ?"));
        q.bindValue(0, ultimo);
        if (!q.exec()) {
            r.erro = q.lastError().text();
            return r;
        }
    }
    if (!transacao.commit()) {
        r.erro = transacao.lastError();
        return r;
    }
    parametros.recarrega();
    r.situacao = Resultado::Corrigido;
    r.corrigidos = int(mudados.size());
    r.seqMovimento = ultimo;
    return r;
}

} // namespace CorrigeSequencial
