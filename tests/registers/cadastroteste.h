#pragma once

// A data module on a fresh database with the three register datasets open,
// as the main window leaves them, and entries that use some codes.

#include "core/caixamensagem.h"
#include "core/cadastro.h"
#include "core/globals.h"
#include "core/janelaprincipal.h"
#include "tests/helpers/modulodados.h"

#include <QAbstractButton>
#include <QDate>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QWidget>

// The registers as rows of a data table.
inline void colunaCadastros()
{
    QTest::addColumn<int>("registro");
    QTest::newRow("contas") << int(TipoCadastro::Conta);
    QTest::newRow("categorias") << int(TipoCadastro::Categoria);
    QTest::newRow("subcategorias") << int(TipoCadastro::SubCategoria);
}

struct CadastroTeste
{
    ModuloDados m;

    bool cria()
    {
        IdiomaAtual = QStringLiteral("P");
        OrigemPesquisa.clear();
        return m.cria();
    }

    // Rows of a register, written on the second connection.
    bool insere(TipoCadastro tipo, int codigo, const QString &nome, const QString &observacao = QString())
    {
        const DiferencasCadastro &d = Diferencas(tipo);
        return m.executa(QStringLiteral("insert into %1 (%2, %3, %4) values (?, ?, ?)")
                             .arg(QLatin1String(d.tabela), QLatin1String(d.campoCodigo), QLatin1String(d.campoNome),
                                  QLatin1String(d.campoObservacao)),
                         {codigo, nome, observacao});
    }

    // One entry with that account, category and subcategory.
    bool lancamento(int sequencia, int conta, int categoria, int subcategoria)
    {
        return m.executa(QStringLiteral("insert into MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_CODCAT, MOV_SUBCAT, "
                                        "MOV_DESMOV, MOV_VALREA, MOV_DEBCRE, MOV_SEQUE) "
                                        "values (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {conta, QDate(2026, 3, 1), categoria, subcategoria, QStringLiteral("LANCAMENTO"), 10.5,
                          QStringLiteral("D"), sequencia});
    }

    // The fixture of codes used by entries: in every register 5 "BANCO
    // CENTRAL" (used), 7 "AGENCIA NORTE" (free) and 9 "POUPANCA" (free).
    bool criaComLancamentos()
    {
        if (!cria())
            return false;
        for (TipoCadastro t : {TipoCadastro::Conta, TipoCadastro::Categoria, TipoCadastro::SubCategoria}) {
            if (!insere(t, 5, QStringLiteral("BANCO CENTRAL"), QStringLiteral("PRINCIPAL"))
                || !insere(t, 7, QStringLiteral("AGENCIA NORTE")) || !insere(t, 9, QStringLiteral("POUPANCA")))
                return false;
        }
        return lancamento(1, 5, 5, 5) && lancamento(2, 5, 5, 5) && abreDados();
    }

    bool abreDados()
    {
        for (ClientDataSet *c : {m.dm->cds_ContaCadastra, m.dm->cds_CategoriaCadastra, m.dm->cds_SubCategoriaCadastra}) {
            c->close();
            if (!c->open())
                return false;
        }
        return true;
    }

    ClientDataSet *dados(TipoCadastro tipo) const
    {
        switch (tipo) {
        case TipoCadastro::Conta: return m.dm->cds_ContaCadastra;
        case TipoCadastro::Categoria: return m.dm->cds_CategoriaCadastra;
        case TipoCadastro::SubCategoria: return m.dm->cds_SubCategoriaCadastra;
        }
        return nullptr;
    }

    // A stored row's name and observation, read on the second connection;
    // null when there is no such row.
    QStringList armazenado(TipoCadastro tipo, int codigo)
    {
        const DiferencasCadastro &d = Diferencas(tipo);
        QSqlQuery q(m.outra());
        q.prepare(QStringLiteral("select %1, %2 from %3 where %4 = ?")
                      .arg(QLatin1String(d.campoNome), QLatin1String(d.campoObservacao), QLatin1String(d.tabela),
                           QLatin1String(d.campoCodigo)));
        q.addBindValue(codigo);
        if (!q.exec() || !q.next())
            return QStringList();
        QStringList r{q.value(0).toString(), q.value(1).toString()};
        q.finish();
        return r;
    }

    int conta(const QString &sql)
    {
        QSqlQuery q(m.outra());
        if (!q.exec(sql) || !q.next())
            return -1;
        const int n = q.value(0).toInt();
        q.finish();
        return n;
    }
};

// A stand-in for the main window: its register buttons, disabled as it
// leaves them while a register is open.
struct JanelaPrincipalTeste
{
    QWidget janela;
    JanelaPrincipalTeste()
    {
        for (const char *nome : {"sbt_Contas", "sbt_Categorias", "sbt_SubCategorias"}) {
            auto *b = new QPushButton(&janela);
            b->setObjectName(QLatin1String(nome));
            b->setEnabled(false);
        }
        DefineJanelaPrincipal(&janela);
    }
    ~JanelaPrincipalTeste() { DefineJanelaPrincipal(nullptr); }
    bool habilitado(const char *nome) const
    {
        return janela.findChild<QAbstractButton *>(QLatin1String(nome))->isEnabled();
    }
};
