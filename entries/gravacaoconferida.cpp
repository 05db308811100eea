/*
 * Builds the statements that write into MOVIMENTO rows chosen from a listing, each guarded by the
 * row's number plus the date, account and description the listing read. The free functions pull
 * those identities and walk positions out of a ClientDataSet. Escritor keeps one prepared
 * QSqlQuery per distinct SQL text on its connection. When a guarded update changes no row, a
 * second query tells a changed written column (Alterado) apart from a row that is no longer the
 * one read (Outro), and any database refusal leaves its text for erro().
 */
#include "entries/gravacaoconferida.h"

#include "core/money.h"
#include "entries/gravacaoconferidatexts.h"
#include "platform/clientdataset.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace GravacaoConferida {

namespace {

// The entry by its number and by what identifies it as read.
const QLatin1String CondicaoIdentidade(" where MOV_SEQUE = ? and MOV_DATMOV is not distinct from ? "
                                       "and MOV_CODCON is not distinct from ? "
                                       "and MOV_DESMOV is not distinct from ?");

// An invalid value becomes a null of string type, so it binds as SQL NULL; the "is not distinct
// from" tests then match a NULL column, which "=" never would.
QVariant nuloOu(const QVariant &v)
{
    return v.isValid() ? v : QVariant(QMetaType::fromType<QString>());
}

} // namespace

// The account goes through ValorLido, so it is held exactly as it will later be bound: invalid
// when empty, converted when the column is decimal.
Identidade IdentidadeDaLinha(const ClientDataSet *listagem, int linha)
{
    Identidade r;
    const int seque = listagem->fieldIndex(QStringLiteral("MOV_SEQUE"));
    const int data = listagem->fieldIndex(QStringLiteral("MOV_DATMOV"));
    const int descricao = listagem->fieldIndex(QStringLiteral("MOV_DESMOV"));
    r.sequencia = listagem->valueAt(linha, seque).toLongLong();
    r.dataMovimento = listagem->valueAt(linha, data).toDate();
    r.conta = ValorLido(listagem, linha, QStringLiteral("MOV_CODCON"));
    r.descricao = listagem->valueAt(linha, descricao).toString();
    return r;
}

// Keyed by MOV_SEQUE: if two rows share a number, the later row replaces the earlier one. A null
// or closed listing gives an empty hash.
QHash<qint64, Identidade> Identidades(const ClientDataSet *listagem)
{
    QHash<qint64, Identidade> r;
    if (!listagem || !listagem->isActive())
        return r;
    r.reserve(listagem->recordCount());
    for (int i = 0; i < listagem->recordCount(); ++i) {
        const Identidade e = IdentidadeDaLinha(listagem, i);
        r.insert(e.sequencia, e);
    }
    return r;
}

// Same keying as Identidades: a repeated number keeps the last walk position.
QHash<qint64, int> Posicoes(const ClientDataSet *listagem)
{
    QHash<qint64, int> r;
    if (!listagem || !listagem->isActive())
        return r;
    const int seque = listagem->fieldIndex(QStringLiteral("MOV_SEQUE"));
    r.reserve(listagem->recordCount());
    for (int i = 0; i < listagem->recordCount(); ++i)
        r.insert(listagem->valueAt(i, seque).toLongLong(), i);
    return r;
}

// An unknown column, an invalid value or a null value all come back invalid, which nuloOu later
// binds as NULL. A decimal field is read as cents, so a raw 12345 is bound as the amount 123.45.
QVariant ValorLido(const ClientDataSet *listagem, int linha, const QString &coluna)
{
    const int f = listagem->fieldIndex(coluna);
    if (f < 0)
        return QVariant();
    const QVariant v = listagem->valueAt(linha, f);
    if (!v.isValid() || v.isNull())
        return QVariant();
    if (listagem->field(f).kind == FieldKind::Decimal)
        return Money::fromCents(v.toLongLong()).toSqlValue();
    return v;
}

Escritor::Escritor(const QString &connectionName) : m_conexao(connectionName) {}

Escritor::~Escritor() = default;

// Cached by the full SQL text, so each shape of statement is prepared once per Escritor. A failed
// prepare caches nothing and leaves the error with the SQL in m_erro, so the next call tries to
// prepare it again.
QSqlQuery *Escritor::preparada(const QString &sql)
{
    auto it = m_preparadas.find(sql);
    if (it != m_preparadas.end())
        return it->get();
    auto q = std::make_shared<QSqlQuery>(QSqlDatabase::database(m_conexao, false));
    q->setForwardOnly(true);
    if (!q->prepare(sql)) {
        m_erro = q->lastError().text() + QStringLiteral("\r") + sql;
        return nullptr;
    }
    return m_preparadas.insert(sql, q)->get();
}

// Values are bound by position in placeholder order. Exactly one affected row means written; zero
// or several mean Outro unless conferida asks for the probe below.
Resultado Escritor::executa(const QString &sql, const QList<QVariant> &valores, const Identidade &e, bool conferida)
{
    m_erro.clear();
    QSqlQuery *q = preparada(sql);
    if (!q)
        return Resultado::Erro;
    for (int i = 0; i < valores.size(); ++i)
        q->bindValue(i, valores.at(i));
    if (!q->exec()) {
        m_erro = q->lastError().text() + QStringLiteral("\r") + sql;
        return Resultado::Erro;
    }
    if (q->numRowsAffected() == 1)
        return Resultado::Escrito;
    if (!conferida)
        return Resultado::Outro;
    // Nothing found: is it still the entry read (a written column changed)?
    QSqlQuery *prova = preparada(QStringLiteral("select 1 from MOVIMENTO") + CondicaoIdentidade);
    if (!prova)
        return Resultado::Erro;
    // The probe binds only the identity, without the read-value checks, so finding a row means the
    // entry is still the one read and only a written column's value moved on.
    const QList<QVariant> chave = {e.sequencia, e.dataMovimento, nuloOu(e.conta), e.descricao};
    for (int i = 0; i < chave.size(); ++i)
        prova->bindValue(i, chave.at(i));
    if (!prova->exec()) {
        m_erro = prova->lastError().text();
        return Resultado::Erro;
    }
    const bool mesmo = prova->next();
    // Releases the probe's result so the cached query can run again on a later call.
    prova->finish();
    return mesmo ? Resultado::Alterado : Resultado::Outro;
}

// With colunas {X, Y} and lidos given, this builds "update MOVIMENTO set X = ?, Y = ? where
// MOV_SEQUE = ? ... and X is not distinct from ? and Y is not distinct from ?". Binds follow in
// the same order: new values, then identity, then read values.
Resultado Escritor::atualiza(const Identidade &e, const QStringList &colunas, const QList<QVariant> &valores,
                             const QList<QVariant> &lidos)
{
    Q_ASSERT(colunas.size() == valores.size() && (lidos.isEmpty() || lidos.size() == colunas.size()));
    QString sql = QStringLiteral("update MOVIMENTO set ");
    for (int i = 0; i < colunas.size(); ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + colunas.at(i) + QStringLiteral(" = ?");
    sql += CondicaoIdentidade;
    for (int i = 0; i < lidos.size(); ++i)
        sql += QStringLiteral(" and ") + colunas.at(i) + QStringLiteral(" is not distinct from ?");
    QList<QVariant> binds = valores;
    binds << e.sequencia << e.dataMovimento << nuloOu(e.conta) << e.descricao;
    for (const QVariant &v : lidos)
        binds << nuloOu(v);
    return executa(sql, binds, e, !lidos.isEmpty());
}

// No probe is run, so a delete that finds no row reports Outro, never Alterado.
Resultado Escritor::exclui(const Identidade &e)
{
    return executa(QStringLiteral("delete from MOVIMENTO") + CondicaoIdentidade,
                   {e.sequencia, e.dataMovimento, nuloOu(e.conta), e.descricao}, e, false);
}

QString TextoConsultarNovamente(const QString &idioma)
{
    return TextoNoIdioma(GravacaoConferidaTexts::ConsultarNovamente, idioma);
}

// quantidade fills the text's %1.
QString TextoDeixados(int quantidade, const QString &idioma)
{
    return TextoNoIdioma(GravacaoConferidaTexts::Deixados, idioma).arg(quantidade);
}

} // namespace GravacaoConferida
