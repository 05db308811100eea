/*
 * Test fixture shared by the receipt tests. cria sets the language to P, pins the program's clock
 * at 10:00 on hoje(), creates the data module's database and loads the parameters; the destructor
 * clears the clock again. recibo and contador write straight to the tables through the data
 * module, while armazenados reads RECIBO back through m.outra(), a connection apart from the data
 * module's, as one "|"-joined line per receipt in number order. Every other helper needs the
 * database cria made, so cria comes first.
 */
#pragma once

// A data module on a fresh database, the program's clock on a fixed day,
// and receipts written on a second connection.

#include "core/globals.h"
#include "core/money.h"
#include "core/parametros.h"
#include "core/principal.h"
#include "tests/helpers/modulodados.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QTest>

struct ReciboTeste
{
    ModuloDados m;
    // Today for every test: a Sunday in May.
    static QDate hoje() { return QDate(2026, 5, 10); }

    bool cria()
    {
        // Portuguese for every test; a test that wants another language sets IdiomaAtual after
        // cria.
        IdiomaAtual = QStringLiteral("P");
        // Every read of the program's clock returns 10:00 on 10/05/2026 until the destructor
        // resets it.
        Principal::DefineRelogio([] { return QDateTime(hoje(), QTime(10, 0)); });
        return m.cria() && Parametros(m.dm.get()).recarrega();
    }

    // An empty function ends the fixed clock, so code running after the fixture is gone is not
    // held on the fixed day.
    ~ReciboTeste() { Principal::DefineRelogio({}); }

    // One stored receipt; value as database text ("10.50").
    bool recibo(int numero, const QDate &data, const QString &valor, const QString &recebemos,
                const QString &referente = QStringLiteral("ALUGUEL"), const QString &cidade = QStringLiteral("CAMPINAS"),
                const QString &emitente = QStringLiteral("JOSE"), const QString &observacao = QString(),
                const QByteArray &imagem = QByteArray(), const QString &valex1 = QString(),
                const QString &valex2 = QString())
    {
        // A null QString or QByteArray becomes a typed SQL null rather than an empty value, so
        // passing QString() as emitente stores a null issuer, while "" stores an empty one.
        return m.executa(QStringLiteral("insert into RECIBO (REC_SEQUEN, REC_DATA, REC_VALOR, REC_RECEBEMOS, "
                                        "REC_REFERENTE, REC_CIDADE, REC_EMITENTE, REC_OBSERVACAO, REC_IMAGEM1, "
                                        "REC_VALEX1, REC_VALEX2) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {numero, data, valor, recebemos, referente, cidade,
                          emitente.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(emitente),
                          observacao.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(observacao),
                          imagem.isNull() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(imagem),
                          valex1.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(valex1),
                          valex2.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(valex2)});
    }

    bool contador(qint64 valor)
    {
        // The stored counter is the last number used: setting 41 makes the next receipt 42. The
        // parameters are reloaded so code reading the counter sees the new value.
        return m.executa(QStringLiteral("update PARAMETROS set SEQ_RECIBO = ?"), {valor})
               && Parametros(m.dm.get()).recarrega();
    }

    qint64 contadorArmazenado() { return m.armazenado(QStringLiteral("SEQ_RECIBO")).toLongLong(); }

    // The stored receipts, "SEQ|DATA|VALOR|RECEBEMOS|REFERENTE|CIDADE|EMITENTE|OBS|VALEX1|VALEX2|IMG", by number.
    QStringList armazenados()
    {
        QStringList r;
        QSqlQuery q(m.outra());
        // High precision hands REC_VALOR over as exact decimal text rather than a double, so
        // Money::fromSqlValue reads 1480.25 without rounding.
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(QStringLiteral("select REC_SEQUEN, REC_DATA, REC_VALOR, REC_RECEBEMOS, REC_REFERENTE, REC_CIDADE, "
                                   "REC_EMITENTE, REC_OBSERVACAO, REC_VALEX1, REC_VALEX2, "
                                   "case when REC_IMAGEM1 is null then 'N' else 'S' end from RECIBO order by REC_SEQUEN")))
            return {QStringLiteral("erro")};
        while (q.next()) {
            QStringList c;
            // Eleven columns. Index 2 is the value as decimal text ("1480.25"), and a value that
            // cannot be read falls back to Money(). Dates are written as dd/MM/yyyy, the image
            // flag at index 10 is trimmed, and null text columns come out empty, giving "||" in
            // the joined line.
            for (int i = 0; i < 11; ++i) {
                const QVariant v = q.value(i);
                if (i == 2)
                    c << Money::fromSqlValue(v).value_or(Money()).toDecimalText();
                else if (v.metaType().id() == QMetaType::QDate)
                    c << v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
                else
                    c << (i == 10 ? v.toString().trimmed() : v.toString());
            }
            r << c.join(QLatin1Char('|'));
        }
        // Releases the query's result on the other connection before the list is returned.
        q.finish();
        return r;
    }

    QList<qint64> numerosArmazenados()
    {
        QList<qint64> r;
        for (const QString &l : armazenados())
            r << l.section(QLatin1Char('|'), 0, 0).toLongLong();
        return r;
    }
};
