#pragma once

#include "periodquery/instrucaosql.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVariant>

// The description as the word conditions compare it: in the character set
// of the words, so a character the database's own set lacks is refused
// neither in the word nor in the text.
#define KRV_DESCRICAO_COMPARAVEL "cast(MOVIMENTO.MOV_DESMOV as varchar(100) character set UTF8)"

// The longest text a word's contains pattern is cast to (the engine's
// longest UTF8 varchar), and so the longest word a word edit takes: the
// pattern adds a % on each side.
#define KRV_PADRAO_PALAVRA_CARACTERES 8191
constexpr int TamanhoMaximoPalavra = KRV_PADRAO_PALAVRA_CARACTERES - 2;

// Joins the fixed fragments of one statement, each value as the next bound
// parameter (:P1, :P2, ... in the order they appear).
class MontadorSql
{
public:
    explicit MontadorSql(InstrucaoSql &destino) : m_destino(destino) {}

    MontadorSql &operator<<(const char *fragmento)
    {
        m_destino.sql += QLatin1String(fragmento);
        return *this;
    }
    MontadorSql &operator<<(const QString &fragmento)
    {
        m_destino.sql += fragmento;
        return *this;
    }
    // A value: its parameter goes where the value stands.
    MontadorSql &valor(const QVariant &v)
    {
        const QString nome = QStringLiteral("P%1").arg(m_destino.parametros.size() + 1);
        m_destino.parametros.append({nome, v});
        m_destino.sql += QLatin1Char(':') + nome;
        return *this;
    }
    // "between :a and :b " of two values.
    MontadorSql &entre(const QVariant &inicial, const QVariant &final)
    {
        *this << " between ";
        valor(inicial) << " and ";
        return valor(final) << " ";
    }
    // A description word as a contains pattern: cast so the engine refuses
    // it neither for its length (past the column's 100) nor for a character
    // the database's character set lacks; % and _ in the word keep their
    // meaning.
    MontadorSql &palavra(const QString &w)
    {
        m_destino.sql += QLatin1String("cast(");
        valor(QLatin1Char('%') + w + QLatin1Char('%'));
        m_destino.sql += QStringLiteral(" as varchar(%1) character set UTF8)").arg(KRV_PADRAO_PALAVRA_CARACTERES);
        return *this;
    }

private:
    InstrucaoSql &m_destino;
};

// The words of four edits that take part: trimmed, the blank ones left out.
inline QStringList PalavrasPreenchidas(const QStringList &lista)
{
    QStringList r;
    for (const QString &w : lista) {
        const QString t = w.trimmed();
        if (!t.isEmpty())
            r << t;
    }
    return r;
}
