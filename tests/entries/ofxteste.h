#pragma once

// What the OFX tests share: the sample files and a transaction as one line
// of text, "dd/MM/yyyy|MEMO|cents|D".

#include "entries/leitorofx.h"

#include <QFile>
#include <QStringList>

namespace OfxTeste {

inline QString amostra(const QString &nome)
{
    return QStringLiteral(KRV_SOURCE_DIR "/tests/fixtures/ofx/") + nome;
}

inline QByteArray bytes(const QString &nome)
{
    QFile f(amostra(nome));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline QString linha(const LeitorOFX::Transacao &t)
{
    return t.data.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('|') + t.memo + QLatin1Char('|')
           + QString::number(t.valor.cents()) + QLatin1Char('|') + t.debitoCredito;
}

inline QStringList linhas(const LeitorOFX::Leitura &r)
{
    QStringList l;
    for (const LeitorOFX::Transacao &t : r.transacoes)
        l << linha(t);
    return l;
}

} // namespace OfxTeste
