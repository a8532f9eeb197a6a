-- Twin of integration.kivs: integrals of four functions by Simpson's rule, the intervals
-- doubled from 2 until two results differ by less than 1e-10 (at most 131,072), and by the
-- trapezoids of the last number of intervals.
local evaluations = 0
local fonctions = {
  function(x) return math.sin(x) * math.exp(-x / 5) end,
  function(x) return 4 / (1 + x * x) end,
  function(x) return x ^ 0.5 end,
  function(x) return math.log(1 + x) end,
}
local function valeur(f, x)
  evaluations = evaluations + 1
  return f(x)
end

local function simpson(f, a, b, n)
  local h = (b - a) / n
  local s = 0
  for i = 0, n do
    local poids = (i % 2 == 1) and 4 or 2
    if i == 0 or i == n then poids = 1 end
    s = s + poids * valeur(f, a + i * h)
  end
  return s * h / 3
end

local function trapezes(f, a, b, n)
  local h = (b - a) / n
  local s = 0
  for i = 0, n do
    local poids = (i == 0 or i == n) and 0.5 or 1
    s = s + poids * valeur(f, a + i * h)
  end
  return s * h
end

local noms = { "sinus", "pi", "racine", "log" }
local fins = { 10, 1, 4, 1 }
for k, f in ipairs(fonctions) do
  local n, avant, resultat = 2, 0, 0
  while true do
    resultat = simpson(f, 0, fins[k], n)
    if math.abs(resultat - avant) < 1e-10 or n >= 131072 then break end
    avant = resultat
    n = n * 2
  end
  local t = trapezes(f, 0, fins[k], n)
  print(noms[k] .. "_simpson=" .. math.floor(resultat * 1000000000))
  print(noms[k] .. "_trapezes=" .. math.floor(t * 1000000000))
  print(noms[k] .. "_intervalles=" .. n)
end
print("evaluations=" .. evaluations)
