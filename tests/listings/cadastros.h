#pragma once

// Register datasets in memory for the listing tests: the fields of the data
// module's account, category and subcategory datasets, filled with rows.

#include "core/relcadastros.h"
#include "platform/clientdataset.h"

#include <QList>
#include <QString>

#include <memory>

struct LinhaCadastro
{
    int codigo;
    QString nome;
    QString observacao;
};

inline std::unique_ptr<ClientDataSet> cadastroEmMemoria(TipoCadastro tipo, const QList<LinhaCadastro> &linhas)
{
    const CamposCadastro c = CamposDoCadastro(tipo);
    auto dados = std::make_unique<ClientDataSet>(QStringLiteral("cds_Teste"));
    dados->createDataSet({FieldDef::integer(c.codigo, true), FieldDef::text(c.nome, 100),
                          FieldDef::text(c.observacao, 200)});
    for (const LinhaCadastro &l : linhas) {
        dados->append();
        dados->setValue(c.codigo, l.codigo);
        dados->setValue(c.nome, l.nome);
        dados->setValue(c.observacao, l.observacao);
        dados->post();
    }
    dados->first();
    return dados;
}

// n rows with codes 1..n and names "Registro 0001" ... in code order.
inline QList<LinhaCadastro> linhasNumeradas(int n)
{
    QList<LinhaCadastro> linhas;
    for (int i = 1; i <= n; ++i)
        linhas.append({i, QStringLiteral("Registro %1").arg(i, 4, 10, QLatin1Char('0')),
                       QStringLiteral("Obs %1").arg(i)});
    return linhas;
}

inline ContextoCadastro contextoTeste(TipoCadastro tipo, const QString &idioma,
                                      const QString &ordem = QStringLiteral("Ordem Crescente de Conta"))
{
    ContextoCadastro c;
    c.tipo = tipo;
    c.idioma = idioma;
    c.ordem = ordem;
    c.rodape = QStringLiteral(" VELMORA - Versão 2.72.00 - Impresso em : 14/12/2026 10:00:00");
    return c;
}
