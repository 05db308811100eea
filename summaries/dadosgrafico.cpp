/*
 * Fills the charts' copy of the listing and puts it in order without reading the source again.
 * copiaListagem reads each listed row by position into a LinhaGrafico, turning empty dates into
 * day zero and empty amounts into 0. m_ordem holds the row positions the current order walks; it
 * is the identity right after a copy, and an added row goes at its end. ordena builds one packed
 * key per row, sorts only when the requested order or its date differs from the last one, and
 * rewrites m_ordem; posicoesPorTexto supplies the text ranks that the category and subcategory
 * orders need.
 */
#include "summaries/dadosgrafico.h"

#include "platform/clientdataset.h"

#include <algorithm>
#include <tuple>

qint32 DiaZeroDatas()
{
    // Computed once, on the first call. Every empty or invalid date in the copy maps to this day,
    // so every date in the copy compares as a plain number.
    static const qint32 dia = qint32(QDate(1899, 12, 30).toJulianDay());
    return dia;
}

namespace {

qint32 dia(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() ? qint32(d.toJulianDay()) : DiaZeroDatas();
}

Money dinheiro(const QVariant &v)
{
    // The stored value is taken as a whole count of cents; an invalid or null value gives 0.
    return Money::fromCents(v.isValid() && !v.isNull() ? v.toLongLong() : 0);
}

} // namespace

void DadosGrafico::limpa()
{
    m_linhas.clear();
    m_ordem.clear();
    // 0 means that no order is current, so the next ordena sorts whatever it is asked for.
    m_ordemAtual = 0;
    m_ordenacoes = 0;
}

void DadosGrafico::adiciona(const LinhaGrafico &linha)
{
    // The new row takes the next position at the end of the current order; the remembered order is
    // dropped because no key has placed this row yet.
    m_ordem.push_back(int(m_linhas.size()));
    m_linhas.push_back(linha);
    m_ordemAtual = 0;
}

void DadosGrafico::copiaListagem(const ClientDataSet &listagem)
{
    // Clearing first means an inactive listing leaves an empty copy rather than the previous one.
    limpa();
    if (!listagem.isActive())
        return;
    // Field positions are looked up once by name; a negative index marks a field the listing
    // lacks, and valor below reads it as empty.
    const auto campo = [&listagem](const char *nome) { return listagem.fieldIndex(QLatin1String(nome)); };
    const int fDatmov = campo("MOV_DATMOV"), fDatefe = campo("MOV_DATEFE"), fCredito = campo("CREDITO"),
              fDebito = campo("DEBITO"), fSaldo = campo("MOV_SALDO"), fCodcat = campo("MOV_CODCAT"),
              fSubcat = campo("MOV_SUBCAT"), fValrea = campo("MOV_VALREA"), fValpre = campo("MOV_VALPRE"),
              fDebcre = campo("MOV_DEBCRE"), fSeque = campo("MOV_SEQUE");
    const int n = listagem.recordCount();
    // Both vectors are sized up front and filled by position, so m_ordem starts as 0..n-1, the
    // listing's own walk order.
    m_linhas.resize(size_t(n));
    m_ordem.resize(size_t(n));
    // A field the listing does not have reads as empty.
    const auto valor = [&listagem](int linha, int f) { return f < 0 ? QVariant() : listagem.valueAt(linha, f); };
    for (int i = 0; i < n; ++i) {
        LinhaGrafico &l = m_linhas[size_t(i)];
        l.datmov = dia(valor(i, fDatmov));
        l.datefe = dia(valor(i, fDatefe));
        l.credito = dinheiro(valor(i, fCredito));
        l.debito = dinheiro(valor(i, fDebito));
        l.saldo = dinheiro(valor(i, fSaldo));
        l.valrea = dinheiro(valor(i, fValrea));
        l.valpre = dinheiro(valor(i, fValpre));
        const QVariant cat = valor(i, fCodcat), sub = valor(i, fSubcat);
        // A null or missing code is flagged apart from code 0, so the empty text and "0" rank
        // differently in the text orders.
        l.semCodcat = !cat.isValid() || cat.isNull();
        l.codcat = l.semCodcat ? 0 : cat.toInt();
        l.semSubcat = !sub.isValid() || sub.isNull();
        l.subcat = l.semSubcat ? 0 : sub.toInt();
        const QVariant dc = valor(i, fDebcre);
        const QString sinal = dc.toString();
        // Only the first UTF-16 unit of the sign's text is kept; an empty text gives 0.
        l.debcre = sinal.isEmpty() ? 0 : sinal.at(0).unicode();
        // QVariant::toInt gives 0 for a missing or non-numeric value.
        l.seque = valor(i, fSeque).toInt();
        m_ordem[size_t(i)] = i;
    }
}

std::vector<qint32> DadosGrafico::posicoesPorTexto(bool categoria) const
{
    // The distinct codes ranked by their text ("" first, "10" before "2");
    // the rank of each row's code.
    std::vector<std::pair<QString, qint64>> codigos;
    std::vector<qint64> chaves;
    chaves.reserve(m_linhas.size());
    for (const LinhaGrafico &l : m_linhas) {
        const bool vazio = categoria ? l.semCodcat : l.semSubcat;
        // An empty code gets 2^40, which is beyond any qint32, so it never equals a real code,
        // while its text, being empty, still ranks first.
        chaves.push_back(vazio ? qint64(1) << 40 : qint64(categoria ? l.codcat : l.subcat));
    }
    std::vector<qint64> distintos = chaves;
    std::sort(distintos.begin(), distintos.end());
    distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
    for (qint64 c : distintos)
        codigos.push_back({c == qint64(1) << 40 ? QString() : QString::number(c), c});
    // QString compares UTF-16 units, which puts "10" before "2". Example: the codes 2, 10 and
    // empty have the numeric order 2, 10, empty and the text order "", "10", "2", so their ranks
    // are 2, 1 and 0.
    std::sort(codigos.begin(), codigos.end());
    std::vector<qint32> rankDeDistinto(distintos.size());
    // rankDeDistinto is indexed by numeric position: a binary search finds where each text-ranked
    // key sits among the sorted distinct keys.
    for (size_t r = 0; r < codigos.size(); ++r)
        rankDeDistinto[size_t(std::lower_bound(distintos.begin(), distintos.end(), codigos[r].second) -
                              distintos.begin())] = qint32(r);
    std::vector<qint32> rank(m_linhas.size());
    for (size_t i = 0; i < chaves.size(); ++i)
        rank[i] = rankDeDistinto[size_t(std::lower_bound(distintos.begin(), distintos.end(), chaves[i]) -
                                        distintos.begin())];
    return rank;
}

void DadosGrafico::ordena(Ordem ordem, bool porDataMovimento)
{
    // Example: Categoria (3) on the effective date gives 7, and Data on the movement date gives 2.
    // The smallest code is 2, so 0 can stay free to mean none.
    const int codigo = int(ordem) * 2 + (porDataMovimento ? 0 : 1);
    if (codigo == m_ordemAtual)
        return;
    m_ordemAtual = codigo;
    ++m_ordenacoes;
    const size_t n = m_linhas.size();
    // Keys of every row, then the row's copy position: equal keys keep the
    // copy's order.
    struct Chave
    {
        quint64 alta;
        quint32 baixa;
        qint32 linha;
        bool operator<(const Chave &o) const
        {
            return std::tie(alta, baixa, linha) < std::tie(o.alta, o.baixa, o.linha);
        }
    };
    std::vector<Chave> chaves(n);
    // Flipping the sign bit makes unsigned order match signed order: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000.
    const auto semSinal = [](qint32 v) { return quint32(v) ^ 0x80000000u; };
    if (ordem == Ordem::Data) {
        for (size_t i = 0; i < n; ++i) {
            const LinhaGrafico &l = m_linhas[i];
            // The date goes in the high half and MOV_SEQUE in the low half; baixa is unused in
            // this order and stays 0.
            chaves[i] = {quint64(semSinal(l.data(porDataMovimento))) << 32 | semSinal(l.seque), 0, qint32(i)};
        }
    } else {
        const std::vector<qint32> rank = posicoesPorTexto(ordem == Ordem::Categoria);
        for (size_t i = 0; i < n; ++i) {
            const LinhaGrafico &l = m_linhas[i];
            // Only the category order has a third key, MOV_SEQUE. The subcategory order leaves it
            // at 0, so its ties fall straight to the copy position.
            const quint32 terceira = ordem == Ordem::Categoria ? semSinal(l.seque) : 0;
            chaves[i] = {quint64(quint32(rank[i])) << 32 | semSinal(l.data(porDataMovimento)), terceira, qint32(i)};
        }
    }
    // A listing in the walk's order already (the usual date order) is not
    // sorted again.
    if (!std::is_sorted(chaves.begin(), chaves.end()))
        std::sort(chaves.begin(), chaves.end());
    // After this loop, m_ordem[position] names the copied row shown at that position.
    for (size_t i = 0; i < n; ++i)
        m_ordem[i] = chaves[i].linha;
}
