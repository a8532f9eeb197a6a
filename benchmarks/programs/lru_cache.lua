-- Twin of lru_cache.kivs: a cache that keeps the pages used last, tried with room for 16,
-- 32, 64 and 128 pages on 25,000 requests for 1,000 pages, four of five among 60 in use.
local succes, evictions = {}, 0
local plus_recente, plus_ancienne
for k = 0, 3 do
  local capacite = 2 ^ (k + 4)
  local tete, queue = { }, { }
  tete.apres, queue.avant = queue, tete
  local pages, nombre = {}, 0
  local function retirer(n)
    n.avant.apres = n.apres
    n.apres.avant = n.avant
  end
  succes[k] = 0
  local graine = 77
  for r = 1, 25000 do
    graine = (graine * 8121 + 28411) % 134456
    local p
    if graine % 5 < 4 then
      p = (graine // 5) % 60 * 7
    else
      p = (graine // 5) % 1000
    end
    local n = pages[p]
    if n then
      succes[k] = succes[k] + 1
      retirer(n)
    else
      if nombre == capacite then
        local vieille = queue.avant
        retirer(vieille)
        pages[vieille.page] = nil
        nombre = nombre - 1
        evictions = evictions + 1
      end
      n = { page = p }
      pages[p] = n
      nombre = nombre + 1
    end
    n.apres = tete.apres
    n.avant = tete
    tete.apres.avant = n
    tete.apres = n
  end
  plus_recente, plus_ancienne = tete.apres.page, queue.avant.page
end
for k = 0, 3 do print("succes[" .. k .. "]=" .. succes[k]) end
print("evictions=" .. evictions)
print("plus_recente=" .. plus_recente)
print("plus_ancienne=" .. plus_ancienne)
