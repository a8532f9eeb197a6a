-- Twin of roman_numerals.kivs: six times every number from 1 to 3,999 written in Roman
-- numerals and read back.
local valeurs = { 1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1 }
local symboles = { "M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I" }
local chiffre = { I = 1, V = 5, X = 10, L = 50, C = 100, D = 500, M = 1000 }

local function en_romain(n)
  local parts = {}
  for i = 1, #valeurs do
    while n >= valeurs[i] do
      parts[#parts + 1] = symboles[i]
      n = n - valeurs[i]
    end
  end
  return table.concat(parts)
end

local function de_romain(s)
  local total, plus_grand = 0, 0
  for p = #s, 1, -1 do
    local v = chiffre[s:sub(p, p)]
    if v < plus_grand then
      total = total - v
    else
      total = total + v
      plus_grand = v
    end
  end
  return total
end

local lettres, relus, somme, plus_long, long = 0, 0, 0, 0, ""
local romain
for tour = 1, 6 do
  for n = 1, 3999 do
    romain = en_romain(n)
    lettres = lettres + #romain
    if #romain > plus_long then
      plus_long = #romain
      long = romain
    end
    local v = de_romain(romain)
    somme = somme + v
    if v == n then relus = relus + 1 end
  end
end
print("lettres=" .. lettres)
print("relus=" .. relus)
print("somme=" .. somme)
print("plus_long=" .. plus_long)
print("long$=" .. long)
print("romain$=" .. romain)
