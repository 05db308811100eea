/*
 * Builds a fixed book of eight entries on a freshly created database for the period query tests,
 * and gives ways to open the query window on it with a full filter, a ready March filter and a
 * read of the stored balances. criaLivro has to run first, since the window and balance helpers
 * work on the book it writes. Filtered on March by movement date over accounts 3 to 8, the book
 * yields entries 3, 4, 5 and 6. Entry 2 falls out though its effective date is 05/03, and entry 4
 * stays though its effective date is 28/02.
 */
#pragma once

// A small book of entries around March 2024 for the period query's
// statements and listing run: accounts 3, 5 and 8, categories 1, 2 and 7,
// subcategories 0, 3, 9 and 10.
//
//  seq conta datmov     datefe     cat sub descricao          valpre  valrea  dc bx
//   1   3    10/02/2024 10/02/2024  7   3  ALUGUEL CASA       100,00  100,00  C  S
//   2   3    20/02/2024 05/03/2024  7   9  LUZ                 30,00   25,00  D  N
//   3   3    01/03/2024 01/03/2024  1   3  ALUGUEL LOJA       200,00  210,00  C  S
//   4   3    10/03/2024 28/02/2024  2  10  O'BRIEN 50%_OFF     40,00   40,00  D  S
//   5   5    15/03/2024 15/03/2024  7   9  MERCADO             60,00   55,55  D  N
//   6   8    20/03/2024 20/03/2024  1   3  ALUGUEL GARAGEM     70,00   70,00  C  S
//   7   5    05/02/2024 05/02/2024  2  10  MERCADO             15,00   15,00  D  S
//   8   3    02/04/2024 02/04/2024  7   3  ALUGUEL             1,00    1,00   C  S

#include "core/money.h"
#include "periodquery/consultaperiodo.h"
#include "tests/periodquery/consultaperiodoteste.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>

struct ListagemTeste : ConsultaPeriodoTeste
{
    bool criaLivro()
    {
        // Returns false at the first failing step and leaves whatever was already inserted;
        // categories and subcategories go in before the entries that name them.
        if (!cria())
            return false;
        const char *cadastros[] = {
            "insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (1, 'VENDAS')",
            "insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (2, 'OUTROS')",
            "insert into CATEGORIA (CAT_CODIGO, CAT_NOME) values (7, 'ALUGUEL')",
            "insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (3, 'CASA')",
            "insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (9, 'LUZ')",
            "insert into SUBCATEGORIA (SUB_CODIGO, SUB_NOME) values (10, 'MERCADO')"};
        for (const char *s : cadastros)
            if (!m.executa(QLatin1String(s)))
                return false;
        // One row of the book: the amounts are text with a dot as decimal point, handed to the
        // insert as they are, and dc and bx are the one-letter debit/credit and posted flags.
        struct L
        {
            int seq, conta;
            QDate mov, efe;
            int cat, sub;
            const char *desc, *pre, *rea, *dc, *bx;
        };
        const L livro[] = {
            {1, 3, QDate(2024, 2, 10), QDate(2024, 2, 10), 7, 3, "ALUGUEL CASA", "100.00", "100.00", "C", "S"},
            {2, 3, QDate(2024, 2, 20), QDate(2024, 3, 5), 7, 9, "LUZ", "30.00", "25.00", "D", "N"},
            {3, 3, QDate(2024, 3, 1), QDate(2024, 3, 1), 1, 3, "ALUGUEL LOJA", "200.00", "210.00", "C", "S"},
            {4, 3, QDate(2024, 3, 10), QDate(2024, 2, 28), 2, 10, "O'BRIEN 50%_OFF", "40.00", "40.00", "D", "S"},
            {5, 5, QDate(2024, 3, 15), QDate(2024, 3, 15), 7, 9, "MERCADO", "60.00", "55.55", "D", "N"},
            {6, 8, QDate(2024, 3, 20), QDate(2024, 3, 20), 1, 3, "ALUGUEL GARAGEM", "70.00", "70.00", "C", "S"},
            {7, 5, QDate(2024, 2, 5), QDate(2024, 2, 5), 2, 10, "MERCADO", "15.00", "15.00", "D", "S"},
            {8, 3, QDate(2024, 4, 2), QDate(2024, 4, 2), 7, 3, "ALUGUEL", "1.00", "1.00", "C", "S"},
        };
        for (const L &l : livro)
            if (!lancamento(l.seq, l.conta, l.mov, l.efe, l.cat, l.sub, QString::fromUtf8(l.desc),
                            QLatin1String(l.pre), QLatin1String(l.rea), QLatin1String(l.dc), QLatin1String(l.bx)))
                return false;
        // The two category datasets are closed and opened again after the inserts; the result is
        // false if either fails to open.
        TdmPrincipal *dm = m.dm.get();
        dm->cds_CategoriaCadastra->close();
        dm->cds_SubCategoriaCadastra->close();
        return dm->cds_CategoriaCadastra->open() && dm->cds_SubCategoriaCadastra->open();
    }

    bool lancamento(int seq, int conta, const QDate &mov, const QDate &efe, int cat, int sub, const QString &desc,
                    const QString &pre, const QString &rea, const QString &dc, const QString &bx)
    {
        // Every column is a bound parameter, so a description with a quote or a percent sign, like
        // entry 4's, goes in as written; an invalid effective date binds a null date, so no
        // effective date is stored.
        return m.executa(QStringLiteral("insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, "
                                        "MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, "
                                        "MOV_BAIXADO) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {seq, conta, mov, efe.isValid() ? QVariant(efe) : QVariant(QMetaType(QMetaType::QDate)),
                          cat, sub, desc, pre, rea, dc, bx});
    }

    // The window on 12/03/2024 over the book, every box ticked, movement
    // date and realised values, accounts 3 to 8.
    TfrmMovimentoConsultaPeriodo *mostraComFiltro(const QString &idioma)
    {
        // mostra opens the window with 12/03/2024 as its today; the account range goes in as text,
        // 3 to 8, which takes in all three accounts of the book.
        TfrmMovimentoConsultaPeriodo *j = mostra(QDate(2024, 3, 12), idioma);
        for (QCheckBox *c : {j->chb_SaldoAnterior, j->chb_SaldoPeriodo, j->chb_ComSaldoAnterior, j->chb_Credito,
                             j->chb_Debito, j->chb_Baixados, j->chb_NaoBaixados,
                             j->chb_ConsiderarNaoBaixadosNoSaldoAnterior, j->chb_ConsiderarNaoBaixadosNoSaldoAtual})
            j->marcaCaixa(c, true);
        j->marcaRadio(j->rb_DataMovimento, true);
        j->marcaRadio(j->rb_ValorRealizado, true);
        j->edt_ContaCodigoInicial->setText(QStringLiteral("3"));
        j->edt_ContaCodigoFinal->setText(QStringLiteral("8"));
        return j;
    }

    // The filter of March 2024 on account 3, every box ticked, realised values.
    static ConsultaAtual::Filtro marco()
    {
        ConsultaAtual::Filtro f;
        f.contaInicial = f.contaFinal = QStringLiteral("3");
        f.dataInicial = QDate(2024, 3, 1);
        f.dataFinal = QDate(2024, 3, 31);
        // QStringList(4) holds four empty strings, and that one value is assigned to each of the
        // contendo, ou and exceto lists.
        f.contendo = f.ou = f.exceto = QStringList(4);
        return f;
    }

    // The stored running balance of each entry, "seq:cents", by number.
    QStringList saldosArmazenados()
    {
        QStringList r;
        QSqlQuery q(m.outra());
        // High precision keeps MOV_SALDO an exact decimal rather than a double until Money turns
        // it into cents, so a value such as 55,55 reads back as 5555.
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        q.exec(QStringLiteral("select MOV_SEQUE, MOV_SALDO from MOVIMENTO order by MOV_SEQUE"));
        while (q.next())
            r << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(Money::fromSqlValue(q.value(1))->cents());
        return r;
    }
};
