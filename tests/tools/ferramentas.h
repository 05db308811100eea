#pragma once

#include "core/caixamensagem.h"
#include "core/globals.h"
#include "core/usuarios.h"
#include "tests/helpers/modulodados.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>

// A program folder with a fresh database, its krv.ini and a started data
// module; the message box is scripted.
struct Ferramentas
{
    ~Ferramentas() { Sessao::encerra(); }

    // krv.ini with the lines given, the settings row or other tables
    // changed by the statements, then the data module started again.
    // logo: the built-in logo file's bytes beside the program (none when null).
    bool prepara(const QString &ini = QString(), const QStringList &sql = {}, const QByteArray &logo = QByteArray())
    {
        if (!m.cria(logo))
            return false;
        QFile f(m.pasta() + QStringLiteral("krv.ini"));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(QStringLiteral("[KRV]\nSiteFabricante=www.velmora.com.br\n%1\n").arg(ini).toUtf8());
        f.close();
        for (const QString &s : sql)
            if (!m.executa(s))
                return false;
        return m.reinicia();
    }

    QStringList textos() const
    {
        return caixa.textos();
    }

    // One column of every row of a table, as text, in key order.
    QStringList coluna(const QString &sql)
    {
        QStringList r;
        QSqlQuery q(m.outra());
        if (!q.exec(sql))
            return {QStringLiteral("error")};
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

    ModuloDados m;
    CaixaMensagemRoteirizada caixa;
};
