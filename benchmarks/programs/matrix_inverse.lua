-- Twin of matrix_inverse.kivs: inverses of 2,500 matrices of 8 x 8 by Gauss-Jordan
-- elimination with the largest pivot of each column, each checked by its product.
local taille = 8
local graine = 271

local function inverser(m)
  for k = 1, taille do
    local ligne, plus_grand = k, -1
    for i = k, taille do
      if math.abs(m[i][k]) > plus_grand then
        plus_grand = math.abs(m[i][k])
        ligne = i
      end
    end
    m[k], m[ligne] = m[ligne], m[k]
    local pivot = m[k][k]
    local rang = m[k]
    for j = 1, 2 * taille do rang[j] = rang[j] / pivot end
    for i = 1, taille do
      if i ~= k then
        local r, f = m[i], m[i][k]
        for j = 1, 2 * taille do r[j] = r[j] - f * rang[j] end
      end
    end
  end
end

local function ecart(a, m)
  local plus_grand = 0
  for i = 1, taille do
    for j = 1, taille do
      local s = 0
      for k = 1, taille do s = s + a[i][k] * m[k][j + taille] end
      plus_grand = math.max(plus_grand, math.abs(s - (i == j and 1 or 0)))
    end
  end
  return plus_grand
end

local reussies, somme = 0, 0
for essai = 1, 2500 do
  local a, m = {}, {}
  for i = 1, taille do
    a[i], m[i] = {}, {}
    for j = 1, taille do
      graine = (graine * 8121 + 28411) % 134456
      a[i][j] = (graine % 21 - 10) / 4 + (i == j and 3 or 0)
      m[i][j] = a[i][j]
      m[i][j + taille] = (i == j) and 1 or 0
    end
  end
  inverser(m)
  if ecart(a, m) < 1e-9 then reussies = reussies + 1 end
  for i = 1, taille do
    for j = taille + 1, 2 * taille do somme = somme + math.abs(m[i][j]) end
  end
end
print("reussies=" .. reussies)
print("cle=" .. math.floor(somme * 1000))
