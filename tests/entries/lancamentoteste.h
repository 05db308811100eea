/*
 * Builds a fixture around ModuloDados for the entry tests. cria must come first: it resets two
 * globals, pins the program clock, creates the database, inserts accounts 5 and 0, category 7 and
 * subcategory 3, then reopens the register datasets and reloads the parameters. The other helpers
 * then write entries with dates counted from hoje(), set the entry counter, or read MOVIMENTO back
 * through m.outra() as text. The destructor unpins the clock even when cria failed.
 */
#pragma once

// A data module on a fresh database, the program's clock set to a fixed
// day, an account with a name, categories and subcategories, and entries
// written on a second connection relative to that day.

#include "core/globals.h"
#include "core/money.h"
#include "core/parametros.h"
#include "core/principal.h"
#include "tests/helpers/modulodados.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QTest>

struct LancamentoTeste
{
    // Every helper goes through this module: m.dm for the datasets, m.executa for statements and
    // m.outra() for the reading connection.
    ModuloDados m;
    // Today for every test: a Sunday in May.
    static QDate hoje() { return QDate(2026, 5, 10); }

    bool cria()
    {
        // These globals are reset to known values so a value left by an earlier test does not
        // carry into this one.
        IdiomaAtual = QStringLiteral("P");
        OrigemPesquisa.clear();
        // Each clock read during the test gives 10:00 on hoje().
        Principal::DefineRelogio([] { return QDateTime(hoje(), QTime(10, 0)); });
        if (!m.cria())
            return false;
        // The inserts run in order and stop at the first that fails, so a false return can leave
        // some rows written.
        return m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (5, 'BANCO CENTRAL')"))
               && m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (0, 'CONTA ZERO')"))
               && m.executa(QStringLiteral("insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (7, 'ALUGUEL')"))
               && m.executa(QStringLiteral("insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (3, 'CASA')"))
               && abreCadastros();
    }

    // An empty function unpins the clock, so code run after this fixture reads the real time
    // again.
    ~LancamentoTeste() { Principal::DefineRelogio({}); }

    bool abreCadastros()
    {
        // Each dataset is closed and reopened so it rereads the rows cria just inserted; the loop
        // stops with false at the first open that fails.
        for (ClientDataSet *c : {m.dm->cds_ContaCadastra, m.dm->cds_CategoriaCadastra, m.dm->cds_SubCategoriaCadastra}) {
            c->close();
            if (!c->open())
                return false;
        }
        return Parametros(m.dm.get()).recarrega();
    }

    // The entry form's list of account 5 from 400 days back, as the form
    // reads it, on entry 2.
    bool abreListaNoLancamento2()
    {
        ClientDataSet *l = m.dm->cds_MovimentoCadastra;
        l->close();
        l->setCommandText(QString::fromUtf8(TdmPrincipal::SqlMovimentoCadastraColunas)
                          + QString::fromUtf8(TdmPrincipal::SqlMovimentoCadastraConta));
        // The lower bound is 400 days before hoje(), so every entry written with a diasMovimento
        // of -400 or later falls inside.
        TdmPrincipal::bindEntryFormAccount(l, 5, hoje().addDays(-400));
        // False when the list fails to open or holds no entry numbered 2.
        return l->open() && l->locate(QStringLiteral("MOV_SEQUE"), 2);
    }

    // One entry of an account, its dates counted in days from today.
    bool lancamento(int sequencia, int conta, int diasMovimento, const QString &descricao,
                    const QString &debcre = QStringLiteral("D"), const QString &baixado = QStringLiteral("S"),
                    int diasEfetivacao = 0, double valor = 10.5, const QByteArray &imagem = QByteArray())
    {
        // Category 7 and subcategory 3 are fixed, and valor fills both the planned and the
        // realised value. The default empty QByteArray is null, so it binds a typed null and
        // MOV_IMAGEM1 stays NULL; diasMovimento -20 stores hoje() minus 20 days.
        return m.executa(QStringLiteral("insert into MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_CODCAT, "
                                        "MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, MOV_BAIXADO, "
                                        "MOV_SEQUE, MOV_IMAGEM1) values (?, ?, ?, 7, 3, ?, ?, ?, ?, ?, ?, ?)"),
                         {conta, hoje().addDays(diasMovimento), hoje().addDays(diasEfetivacao), descricao, valor,
                          valor, debcre, baixado, sequencia,
                          imagem.isNull() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(imagem)});
    }

    bool contador(qint64 valor)
    {
        // Parameters are reloaded after the update so the program reads the new counter.
        return m.executa(QStringLiteral("update PARAMETROS set SEQ_MOVIMENTO = ?"), {valor})
               && Parametros(m.dm.get()).recarrega();
    }

    qint64 contadorArmazenado() { return m.armazenado(QStringLiteral("SEQ_MOVIMENTO")).toLongLong(); }

    // The stored entries, "SEQ|DATMOV|DATEFE|DESC|VALPRE|VALREA|DC|BAIXADO|OBS|SALDO", by number.
    QStringList armazenados()
    {
        QStringList r;
        QSqlQuery q(m.outra());
        // High precision keeps numeric columns from arriving as doubles before Money parses them.
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(QStringLiteral("select MOV_SEQUE, MOV_DATMOV, MOV_DATEFE, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, "
                                   "MOV_DEBCRE, MOV_BAIXADO, MOV_OBSERVACAO, MOV_SALDO from MOVIMENTO order by MOV_SEQUE")))
            return {QStringLiteral("erro")};
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < 10; ++i) {
                const QVariant v = q.value(i);
                // Columns 4, 5 and 9 are VALPRE, VALREA and SALDO; a value Money cannot parse
                // prints as the default Money's text.
                if (i == 4 || i == 5 || i == 9)
                    c << (v.isNull() ? QStringLiteral("null") : Money::fromSqlValue(v).value_or(Money()).toDecimalText());
                else if (v.metaType().id() == QMetaType::QDate)
                    c << v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
                else
                    c << v.toString().trimmed();
            }
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }
};
