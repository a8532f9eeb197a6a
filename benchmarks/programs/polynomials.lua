-- Twin of polynomials.kivs: 3,000 products of two polynomials of degree 8, each divided
-- by a polynomial of degree 3 whose first coefficient is 1, checked by multiplying back,
-- and worked out with its derivative at -2 to 2.
local graine = 5
local function tirage(n)
  graine = (graine * 8121 + 28411) % 134456
  return graine % n
end

local function produit(p, pp, r, rr)
  local c = {}
  for i = 0, pp + rr do c[i] = 0 end
  for i = 0, pp do
    for j = 0, rr do c[i + j] = c[i + j] + p[i] * r[j] end
  end
  return c
end

local function diviser(c, d)
  local w, q = {}, {}
  for i = 0, 16 do w[i] = c[i] end
  for i = 16, 3, -1 do
    local f = w[i]
    q[i - 3] = f
    for j = 0, 3 do w[i - 3 + j] = w[i - 3 + j] - f * d[j] end
  end
  return q, w
end

local function valeur(c, x)
  local v, pente = 0, 0
  for i = 16, 0, -1 do
    pente = pente * x + v
    v = v * x + c[i]
  end
  return v, pente
end

local justes, valeurs, pentes, restes = 0, 0, 0, 0
for tour = 1, 3000 do
  local a, b, d = {}, {}, {}
  for i = 0, 8 do
    a[i] = tirage(11) - 5
    b[i] = tirage(11) - 5
  end
  for i = 0, 2 do d[i] = tirage(7) - 3 end
  d[3] = 1
  local c = produit(a, 8, b, 8)
  local q, w = diviser(c, d)
  restes = restes + math.abs(w[0]) + math.abs(w[1]) + math.abs(w[2])
  local verif = produit(q, 13, d, 3)
  for i = 0, 2 do verif[i] = verif[i] + w[i] end
  local juste = 1
  for i = 0, 16 do
    if verif[i] ~= c[i] then juste = 0 end
  end
  justes = justes + juste
  for x = -2, 2 do
    local v, pente = valeur(c, x)
    valeurs = valeurs + v
    pentes = pentes + pente
  end
end
print("justes=" .. justes)
print("valeurs=" .. valeurs)
print("pentes=" .. pentes)
print("restes=" .. restes)
